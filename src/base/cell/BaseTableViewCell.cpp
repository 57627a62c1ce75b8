/*
 * Turns the selection highlight off as the cell is built.
 */
#include "base/cell/BaseTableViewCell.h"

BaseTableViewCell::BaseTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
}
