#include "base/cell/setting/BaseTextSwitchContainerCell.h"

#include "base/cell/setting/ContainerBand.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitSwitch.h"

#include <QLabel>

BaseTextSwitchContainerCell::BaseTextSwitchContainerCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTextSwitchCell(reuseIdentifier, parent)
{}

void BaseTextSwitchContainerCell::setupUI()
{
    BaseTextSwitchCell::setupUI();
    QWidget *content = contentView();
    m_container = ContainerBand::install(content, titleLabel());
    AnchorLayout::remake(switchView()).right(rightOf(content), -30).centerY(centerYOf(content)).size(44, 26);
}
