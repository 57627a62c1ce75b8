/*
 * Creates the two buttons and lays them out in one column. Both close through hide() and differ in
 * the dismiss block they leave on the popup beforehand. The handlers hold the popup weakly, so a
 * tap after it has gone does nothing.
 */
#include "base/popup/CardExits.h"

#include "base/popup/BasePopupView.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Palette.h"

#include <QPointer>

CardExits CardExits::make(BasePopupView *popup, QWidget *card, const QString &title, const QFont &font,
                          const QColor &color, std::function<void()> afterAction)
{
    QPointer<BasePopupView> self(popup);
    CardExits exits;
    exits.action = themeButton(
        title, font, color, Palette::disabledTheme(),
        [self, afterAction](KitButton *) {
            if (!self)
                return;
            // The block must be in place before hide(), because it is read when the dismissal
            // completes.
            self->setDismissBlock(afterAction);
            self->hide();
        },
        kActionHeight / 2, card);
    exits.action->setObjectName(QStringLiteral("useNow"));
    exits.close = new KitButton(popup);
    exits.close->setObjectName(QStringLiteral("close"));
    exits.close->setImage(KitImage::named(QStringLiteral("icon_close_circle_white")));
    exits.close->addTapAction([self](KitButton *) {
        if (!self)
            return;
        self->setDismissBlock({});
        self->hide();
    });
    return exits;
}

double CardExits::place(QWidget *card, double actionTop) const
{
    const int width = card->width();
    // With actionTop 200 the card is 200 + 43 + 25 = 268 high, the close button starts at 278 and
    // 303 is returned. The close button is placed in popup coordinates, so the card must sit at
    // the popup's origin for the two to line up.
    const double cardHeight = actionTop + kActionHeight + kBottomInset;
    card->resize(width, int(cardHeight));
    action->setGeometry(int((width - kActionWidth) / 2), int(actionTop), int(kActionWidth), int(kActionHeight));
    close->setGeometry(int((width - kCloseSide) / 2), int(cardHeight + kCloseGap), int(kCloseSide), int(kCloseSide));
    return cardHeight + kCloseGap + kCloseSide;
}
