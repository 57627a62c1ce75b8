/*
 * Lays out the logged-out Trade page once, in the constructor, as a scrolling column: a background
 * picture with the title over it, then a panel with the tips and two buttons. Positions are fixed
 * numbers shifted down by the safe-area top, so the scroll height, the panel's place and the row
 * spacing have to change together. Taps leave through the two public callbacks; the view itself
 * opens nothing.
 */
#include "TradeUnloginView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/scroll/ScrollView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "quandel/QDLDeviceInfo.h"

#include <QLabel>

namespace {

// One row of the tips table: a picture name and a localization key, not the shown text. setupUI
// looks the text up when it builds the label.
struct Tip
{
    const char *image;
    const char *textKey;
};

// The icon and text numbers differ on purpose: the texts were reordered, the pictures not.
constexpr Tip tips[] = {
    {"icon_trade_unlogin_1", "Trade_Unlogin_Tips_2"}, {"icon_trade_unlogin_2", "Trade_Unlogin_Tips_3"},
    {"icon_trade_unlogin_3", "Trade_Unlogin_Tips_4"}, {"icon_trade_unlogin_4", "Trade_Unlogin_Tips_5"},
    {"icon_trade_unlogin_5", "Trade_Unlogin_Tips_1"},
};

} // namespace

TradeUnloginView::TradeUnloginView(QWidget *parent)
    : BaseView(parent)
{
    resize(int(KitScreen::width()), int(KitScreen::height()));
    setupUI();
}

void TradeUnloginView::setupUI()
{
    const double W = KitScreen::width();
    setBackgroundColor(Palette::background());
    m_scrollView = new ScrollView(this);
    AnchorLayout::make(m_scrollView).edges(this);
    // kContentHeight is the panel's top plus its height, 240 + 416.5 = 656.5. Moving or growing
    // the panel without changing it would cut off the page's end or leave a gap below.
    m_scrollView->setContentSize(QSizeF(W, QDLDeviceInfo::safeAreaTopAdapter(kContentHeight)));
    QWidget *content = m_scrollView->contentView();

    // Created before the title and the panel, since Qt stacks later siblings on top; created last,
    // the picture would cover them.
    m_backgroudImageView = new QLabel(content);
    m_backgroudImageView->setScaledContents(true);
    m_backgroudImageView->setPixmap(KitImage::named(QStringLiteral("icon_trade_unlogin")));
    m_titleLabel =
        makeLabel(localized(QStringLiteral("Tab_Trade")), Fonts::system(18, QFont::DemiBold), Palette::text(), content);

    auto *panel = new KitView(content);
    panel->setBackgroundColor(Palette::background());
    panel->setCornerRadius(10);
    m_listContainer = panel;

    int row = 0;
    for (const Tip &tip : tips) {
        auto *icon = new QLabel(panel);
        icon->setScaledContents(true);
        icon->setPixmap(KitImage::named(QLatin1String(tip.image)));
        QLabel *label = makeLabel(localized(QLatin1String(tip.textKey)), Fonts::system(14), Palette::text(), panel);
        label->setWordWrap(true);
        // Icons are 52 high with a step of 60, so 8 stays free between them. The fifth starts at
        // 17 + 240 = 257 and ends at 309, above the buttons, whose top is at 416.5 - 36.5 - 40 =
        // 340. A sixth row would run into them.
        AnchorLayout::make(icon).left(leftOf(panel), 12).top(topOf(panel), 17 + 60 * row).size(52, 52);
        // Held on both sides, the label has a fixed width to wrap in, and it grows evenly around
        // the icon's centre.
        AnchorLayout::make(label).left(rightOf(icon), 6).right(rightOf(panel), -12).centerY(centerYOf(icon));
        m_tipLabels.append(label);
        ++row;
    }

    m_registerButton = new KitButton(panel);
    m_registerButton->setTitle(localized(QStringLiteral("To_Register")));
    m_registerButton->setTitleFont(Fonts::system(13, QFont::DemiBold));
    m_registerButton->setTitleColor(Palette::text());
    m_registerButton->setCornerRadius(20);
    m_registerButton->setBorder(1, Palette::subText());
    m_loginButton = new KitButton(panel);
    m_loginButton->setTitle(localized(QStringLiteral("Login_Now")));
    m_loginButton->setTitleFont(Fonts::system(13, QFont::DemiBold));
    m_loginButton->setTitleColor(Palette::whiteText());
    m_loginButton->setBackgroundColor(Palette::theme());
    m_loginButton->setCornerRadius(20);
    // The callback is read at the tap, so the owner may set it after construction. The check
    // matters because calling an empty std::function throws.
    connect(m_registerButton, &KitButton::clicked, this, [this] {
        if (registerAction)
            registerAction();
    });
    connect(m_loginButton, &KitButton::clicked, this, [this] {
        if (loginAction)
            loginAction();
    });

    const double top = QDLDeviceInfo::safeAreaTopAdapter(0);
    AnchorLayout::make(m_backgroudImageView).left(leftOf(content)).top(topOf(content)).size(W, 460 + top);
    AnchorLayout::make(m_titleLabel).left(leftOf(content), 15).top(topOf(content), 20 + top).height(44);
    AnchorLayout::make(panel).left(leftOf(content), 15).top(topOf(content), 240 + top).size(W - 30, 416.5);
    // The panel is W - 30 wide and the buttons sit flush with its sides, which leaves 15 between
    // them: at W = 375 the panel is 345 and each button 165.
    const double buttonWidth = (W - 45) / 2;
    AnchorLayout::make(m_registerButton).left(leftOf(panel), 0).bottom(bottomOf(panel), -36.5).size(buttonWidth, 40);
    AnchorLayout::make(m_loginButton).right(rightOf(panel), 0).bottom(bottomOf(panel), -36.5).size(buttonWidth, 40);
    content->resize(int(W), int(QDLDeviceInfo::safeAreaTopAdapter(kContentHeight)));
}
