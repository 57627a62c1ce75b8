#include "base/cell/BaseEmptyCell.h"

#include "extension/ui/Palette.h"
#include "tool/loading/view/PageLoadView.h"

BaseEmptyCell::BaseEmptyCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void BaseEmptyCell::setupUI()
{
    showPageLoad(contentView(), PageLoadConfig::empty(), Palette::background());
}
