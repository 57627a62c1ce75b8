#include "base/cell/setting/BaseTextSwitchContainerCell.h"

#include "extension/ui/Palette.h"

BaseTextSwitchContainerCell::BaseTextSwitchContainerCell(QWidget *parent)
    : BaseTextSwitchCell(parent)
{
    setReuseIdentifier(QStringLiteral("BaseTextSwitchContainerCell"));
}

void BaseTextSwitchContainerCell::setupUI()
{
    BaseTextSwitchCell::setupUI();
    rowBackground = Palette::lightBackground();
    m_container = new QWidget(contentView());
    m_container->setAutoFillBackground(true);
    QPalette pal = m_container->palette();
    pal.setColor(QPalette::Window, Palette::background());
    m_container->setPalette(pal);
    m_container->lower();
    layoutRow();
}

void BaseTextSwitchContainerCell::layoutRow()
{
    if (m_container)
        m_container->setGeometry(15, 0, width() - 30, height());
    placeRow(30, width() - 30);
}
