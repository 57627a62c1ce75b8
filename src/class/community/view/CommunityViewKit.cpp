/*
 * Gives a table cell its background colour and puts a rounded, inset card into its content view.
 */
#include "CommunityViewKit.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/table/TableViewCell.h"
#include "extension/ui/Palette.h"

#include <QLabel>

namespace CommunityViewKit {

KitView *makeRowCard(TableViewCell *cell)
{
    cell->setAutoFillBackground(true);
    // The palette is a copy, so it has to be set back on the cell to take effect.
    QPalette background = cell->palette();
    background.setColor(QPalette::Window, Palette::lightBackground());
    cell->setPalette(background);
    QWidget *content = cell->contentView();
    auto *card = new KitView(content);
    card->setCornerRadius(15);
    AnchorLayout::make(card).edges(content, QMarginsF(15, 5, 15, 5));
    return card;
}

} // namespace CommunityViewKit
