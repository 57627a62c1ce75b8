/*
 * Lays out a card with a centred title, a wrapping tip and a button, all within the constructor.
 * The vertical anchors run unbroken from the view's top through card, title, tip and button to its
 * bottom, which lets the layout work out a height for the screen width. The view then takes that
 * size itself, and taps leave it through a callback held by the owner.
 */
#include "WithdrawalInfoHeader.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

WithdrawalInfoHeader::WithdrawalInfoHeader(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::lightBackground());
    auto *card = new BaseView(this);
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(10);
    QLabel *title =
        makeLabel(localized(QStringLiteral("WithDraw_Info_EpayInfo")), Fonts::system(20), Palette::text(), card);
    title->setAlignment(Qt::AlignCenter);
    QLabel *tip =
        makeLabel(localized(QStringLiteral("WithDraw_Info_CorrectTip")), Fonts::system(12), Palette::subText(), card);
    tip->setAlignment(Qt::AlignCenter);
    tip->setWordWrap(true);
    auto *modify = new KitButton(card);
    modify->setObjectName(QStringLiteral("modifyButton"));
    modify->setTitle(localized(QStringLiteral("WithDraw_Info_Modify")));
    modify->setTitleFont(Fonts::system(15));
    modify->setTitleColor(Palette::whiteText());
    modify->setBackgroundColor(Palette::theme());
    modify->setCornerRadius(15);
    modify->setImage(KitImage::named(QStringLiteral("icon_edit")));
    modify->adjustAt(KitButton::Position::right, 4);
    // The callback is looked up at tap time, so it may be set or replaced after construction;
    // while it is empty a tap does nothing.
    modify->addTapAction([this](KitButton *) {
        if (modifyInformation)
            modifyInformation();
    });

    const double width = KitScreen::width();
    AnchorLayout::make(card)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .top(topOf(this), 15)
        .bottom(bottomOf(this), -15);
    AnchorLayout::make(title).centerX(centerXOf(card)).top(topOf(card), 15);
    AnchorLayout::make(tip).left(leftOf(card), 15).right(rightOf(card), -15).top(bottomOf(title));
    // The size hint is read once, here, so a later change of title or font does not widen the
    // button. Height 30 with corner radius 15 gives half-round ends.
    AnchorLayout::make(modify)
        .centerX(centerXOf(card))
        .top(bottomOf(tip), 15)
        .height(30)
        .width(modify->sizeHint().width() + 44)
        .bottom(bottomOf(card), -15);
    // This must follow all the anchors above, since the height comes from them. Rounding up keeps
    // a fraction from being cut off: 150.2 becomes 151.
    resize(int(width), int(std::ceil(AnchorLayout::of(this)->fittingHeight(width))));
}
