/*
 * Fills a table row's content view with the empty-state page load view when the cell is set up.
 */
#include "base/cell/BaseEmptyCell.h"

#include "base/view/loading/PageLoadView.h"
#include "extension/ui/Palette.h"

BaseEmptyCell::BaseEmptyCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void BaseEmptyCell::setupUI()
{
    showPageLoad(contentView(), PageLoadConfig::empty(), Palette::background());
}
