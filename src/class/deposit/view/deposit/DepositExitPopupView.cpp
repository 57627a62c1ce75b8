/*
 * Builds a confirmation card with two ways out, both ending in hide(). The constructor lays out
 * the card once, and a tap on either button reaches continueDeposit() or giveUp() through a
 * guarded pointer. Those two differ only in the dismiss block they leave behind before hiding: an
 * empty one keeps the user on the page, the other pops the top page.
 */
#include "DepositExitPopupView.h"

#include "base/KitScreen.h"
#include "base/controller/KeyWindow.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/BaseView.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

// The body of this constructor sees the object as a DepositExitPopupView, so a virtual call from
// here reaches this class's widthRatio(), not an override in a further subclass.
DepositExitPopupView::DepositExitPopupView(QWidget *parent)
    : BasePopupView(parent)
{
    setupUI();
    applyWidthRatio();
}

// Expresses a fixed width of 307 as a share of the screen: on a 375-wide screen this gives about
// 0.82.
double DepositExitPopupView::widthRatio() const
{
    return 307.0 / KitScreen::width();
}

void DepositExitPopupView::setupUI()
{
    setObjectName(QStringLiteral("DepositExitPopupView"));
    // The card is created first so that the labels and buttons, its later siblings, stack above
    // it.
    auto *card = new BaseView(this);
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(15);
    auto *band = new BaseView(card);
    band->setGradient({Palette::themeBorder(), Palette::background()}, {0, 1}, GradientDirection::topToBottom);
    m_titleLabel = makeLabel(localized(QStringLiteral("First_Deposit_Confirm_Quit")),
                             Fonts::system(23, QFont::DemiBold), Palette::text(), this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_contentLabel =
        makeLabel(localized(QStringLiteral("First_Deposit_Alert_Tip")), Fonts::system(15), Palette::text(), this);
    m_contentLabel->setAlignment(Qt::AlignCenter);
    // The tap handlers hold a QPointer, which turns null when the popup is destroyed, so a late
    // tap does nothing.
    QPointer<DepositExitPopupView> self(this);
    m_continueButton = themeButton(
        localized(QStringLiteral("First_Deposit_Continue_Deposit")), Fonts::system(16), Palette::theme(),
        Palette::disabledTheme(),
        [self](KitButton *) {
            if (self)
                self->continueDeposit();
        },
        21.5, this);
    m_continueButton->setObjectName(QStringLiteral("continueButton"));
    m_giveupButton = new KitButton(this);
    m_giveupButton->setObjectName(QStringLiteral("giveupButton"));
    m_giveupButton->setTitle(localized(QStringLiteral("First_Deposit_Confirm_Giveup")));
    m_giveupButton->setTitleColor(Palette::subText());
    m_giveupButton->setTitleFont(Fonts::system(14));
    m_giveupButton->addTapAction([self](KitButton *) {
        if (self)
            self->giveUp();
    });
    KitView *shadow = addShadowBackground(m_continueButton, Palette::theme(), 21.5, QPointF(0, 10), 0.1);
    Q_UNUSED(shadow);

    AnchorLayout::make(card).edges(this);
    AnchorLayout::make(band).left(leftOf(card)).right(rightOf(card)).top(topOf(card)).height(90);
    // From here the anchors form one chain from the top edge to the bottom:
    // 25+32+10+44+25+43+10+28+15 = 232. A change to any gap or height changes that total.
    AnchorLayout::make(m_titleLabel).top(topOf(this), 25).left(leftOf(this), 15).right(rightOf(this), -15).height(32);
    AnchorLayout::make(m_contentLabel)
        .top(bottomOf(m_titleLabel), 10)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .height(44);
    AnchorLayout::make(m_continueButton).top(bottomOf(m_contentLabel), 25).centerX(centerXOf(this)).size(175, 43);
    AnchorLayout::make(m_giveupButton)
        .top(bottomOf(m_continueButton), 10)
        .centerX(centerXOf(this))
        .size(m_giveupButton->sizeHint().width() + 10, 28)
        .bottom(bottomOf(this), -15);
}

void DepositExitPopupView::continueDeposit()
{
    setDismissBlock({});
    hide();
}

// The block is set before hide() so that it is in place when the popup goes. It captures nothing
// from the popup and looks up the top page when it runs, not when the button is tapped.
void DepositExitPopupView::giveUp()
{
    setDismissBlock([] {
        ViewController *top = KeyWindow::topViewController();
        if (NavigationController *nav = top ? top->navigationController() : nullptr)
            nav->popViewController(true);
    });
    hide();
}
