#include "base/cell/setting/BaseTextContainerCell.h"

#include "extension/ui/Palette.h"

BaseTextContainerCell::BaseTextContainerCell(QWidget *parent)
    : BaseTextCell(parent)
{
    setReuseIdentifier(QStringLiteral("BaseTextContainerCell"));
}

void BaseTextContainerCell::setupUI()
{
    BaseTextCell::setupUI();
    rowBackground = Palette::lightBackground();
    m_container = new QWidget(contentView());
    m_container->setAutoFillBackground(true);
    QPalette pal = m_container->palette();
    pal.setColor(QPalette::Window, Palette::background());
    m_container->setPalette(pal);
    m_container->lower();
    layoutRow();
}

void BaseTextContainerCell::layoutRow()
{
    if (!m_container)
        return BaseTextCell::layoutRow();
    m_container->setGeometry(15, 0, width() - 30, height());
    placeLabels(30, width() - 30);
}
