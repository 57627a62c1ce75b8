/*
 * Gives the cells their shared background and card, so that they look alike.
 */
#include "CellCard.h"

#include "base/view/BaseView.h"
#include "extension/ui/Palette.h"

#include <QPalette>

namespace CellCard {

BaseView *make(QWidget *contentView)
{
    // A plain QWidget does not paint its palette's Window colour without this.
    contentView->setAutoFillBackground(true);
    QPalette pal = contentView->palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    contentView->setPalette(pal);
    auto *card = new BaseView(contentView);
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(15);
    return card;
}

} // namespace CellCard
