#include "base/cell/setting/BaseTextIndicatorCell.h"

#include "base/view/KitIcons.h"

#include <QLabel>

BaseTextIndicatorCell::BaseTextIndicatorCell(QWidget *parent)
    : BaseTextCell(parent)
{
    setReuseIdentifier(QStringLiteral("BaseTextIndicatorCell"));
}

void BaseTextIndicatorCell::setupUI()
{
    BaseTextCell::setupUI();
    m_arrow = new QLabel(contentView());
    m_arrow->setPixmap(KitIcons::pixmap(QStringLiteral("icon_arrow_light"), QSize(12, 12)));
    m_arrow->resize(12, 12);
    layoutRow();
}

void BaseTextIndicatorCell::layoutRow()
{
    if (!m_arrow)
        return BaseTextCell::layoutRow();
    m_arrow->move(width() - 15 - m_arrow->width(), (height() - m_arrow->height()) / 2);
    placeLabels(15, m_arrow->x() - 10);
}
