#include "base/cell/setting/BaseTextContainerIndicatorCell.h"

#include "base/view/KitIcons.h"

#include <QLabel>

BaseTextContainerIndicatorCell::BaseTextContainerIndicatorCell(QWidget *parent)
    : BaseTextContainerCell(parent)
{
    setReuseIdentifier(QStringLiteral("BaseTextContainerIndicatorCell"));
}

void BaseTextContainerIndicatorCell::setupUI()
{
    BaseTextContainerCell::setupUI();
    m_arrow = new QLabel(contentView());
    m_arrow->setPixmap(KitIcons::pixmap(QStringLiteral("icon_arrow_light"), QSize(12, 12)));
    m_arrow->resize(12, 12);
    layoutRow();
}

void BaseTextContainerIndicatorCell::layoutRow()
{
    BaseTextContainerCell::layoutRow();
    if (!m_arrow)
        return;
    m_arrow->move(width() - 30 - m_arrow->width(), (height() - m_arrow->height()) / 2);
    placeLabels(30, m_arrow->x() - 10);
}
