/*
 * Lays out the congratulation card by hand, from top to bottom. The caller fills model and then
 * calls setupUI(), which builds the labels, measures each text at the card's inner width and
 * stacks them, and lets CardExits place the two buttons. The resulting height is kept in m_height,
 * which popupHeight() reports.
 */
#include "GeniusRankingPopup.h"

#include "base/KitScreen.h"
#include "base/popup/CardExits.h"
#include "base/text/AttributedString.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "class/follow/controller/FollowNavigation.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr int kInset = 20;
constexpr int kTop = 28;

// Wrapping is switched on before the text is applied, as the caller later asks the label for its
// height at a given width.
QLabel *paragraphLabel(const QString &text, const QFont &font, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    AttributedString(text, TextAttributes::spacedLines(font, Palette::theme(), alignment)).applyTo(label);
    return label;
}

} // namespace

GeniusRankingPopup::GeniusRankingPopup(QWidget *parent)
    : BasePopupView(parent)
{
    setObjectName(QStringLiteral("GeniusRankingPopup"));
    type = 0;
}

void GeniusRankingPopup::setupUI()
{
    // The container marks the card as built, so a second call changes nothing. The texts are read
    // from model below, so a model changed later does not reach the labels.
    if (m_container)
        return;
    m_container = new KitView(this);
    m_container->setClipsChildren(true);
    m_backgroundImageView = new QLabel(m_container);
    m_backgroundImageView->setPixmap(KitImage::named(QStringLiteral("icon_genius_popup_bg")));
    m_backgroundImageView->setScaledContents(true);
    m_titleLabel = paragraphLabel(localized(QStringLiteral("Genius_Become_Congratulations")),
                                  Fonts::system(20, QFont::DemiBold), Qt::AlignLeft, m_container);
    m_subTitleLabel = paragraphLabel(model.periodText(), Fonts::system(14, QFont::Medium), Qt::AlignLeft, m_container);
    m_seperateView = new KitView(m_container);
    m_seperateView->setObjectName(QStringLiteral("seperateView"));
    m_seperateView->setBackgroundColor(Palette::theme());
    m_seperateView->setCornerRadius(2);
    m_contentLabel = paragraphLabel(model.tipText(), Fonts::system(12), Qt::AlignJustify, m_container);

    const CardExits exits =
        CardExits::make(this, m_container, localized(QStringLiteral("Ranking_Profit_Popup_Use_Now")), Fonts::system(16),
                        Palette::theme(), [] {
                            // The timer has no context object and its lambda captures nothing, so
                            // it still fires when the popup has been deleted meanwhile. The hook
                            // is read only then, and without one nothing opens.
                            QTimer::singleShot(kMallDelayMs, [] {
                                if (const auto &open = FollowNavigation::hooks().openPointsMall)
                                    open();
                            });
                        });
    m_iknowButton = exits.action;
    m_closeButton = exits.close;

    // 259 - 2 * 20 = 219 points for the texts.
    const int textWidth = int(kWidth) - 2 * kInset;
    int y = kTop;
    // y is the running top edge: each call places a view there and moves y past its height and the
    // gap below it.
    const auto stack = [&](QWidget *view, int height, int gap) {
        view->setGeometry(kInset, y, textWidth, height);
        y += height + gap;
    };
    stack(m_titleLabel, m_titleLabel->heightForWidth(textWidth), 8);
    stack(m_subTitleLabel, m_subTitleLabel->heightForWidth(textWidth), 10);
    // Placed without the helper because the bar is 54 wide and not the full text width; y then
    // moves on by its height of 4 and a gap of 12.
    m_seperateView->setGeometry(kInset, y, 54, 4);
    y += 4 + 12;
    stack(m_contentLabel, m_contentLabel->heightForWidth(textWidth), 20);
    m_container->resize(int(kWidth), 0);
    m_height = exits.place(m_container, y);
    // Read after the buttons are placed, since the container was given zero height just before and
    // the picture must cover the final card.
    m_backgroundImageView->setGeometry(m_container->rect());
    addShadowBackground(m_iknowButton, Palette::theme(), CardExits::kActionHeight / 2, QPointF(0, 10), 0.1);
    resize(int(kWidth), int(m_height));
    applyWidthRatio();
}

double GeniusRankingPopup::widthRatio() const
{
    // The card's share of the screen width: on a screen 375 points wide, 259 / 375 is about 0.69.
    return kWidth / KitScreen::width();
}

// The width is ignored because the card's own is fixed. The result is 0 until setupUI() has run.
double GeniusRankingPopup::popupHeight(double) const
{
    return m_height;
}
