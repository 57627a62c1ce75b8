/*
 * Puts a band behind the switch row and moves title and switch in to 30 points.
 */
#include "base/cell/setting/BaseTextSwitchContainerCell.h"

#include "base/cell/setting/ContainerBand.h"

BaseTextSwitchContainerCell::BaseTextSwitchContainerCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTextSwitchCell(reuseIdentifier, parent)
{}

void BaseTextSwitchContainerCell::setupUI()
{
    BaseTextSwitchCell::setupUI();
    m_container = ContainerBand::install(contentView());
    anchorRow(30);
}
