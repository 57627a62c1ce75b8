/*
 * Adds an arrow to the plain text row and ends the content before it.
 */
#include "base/cell/setting/BaseTextIndicatorCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitIcons.h"

#include <QLabel>

BaseTextIndicatorCell::BaseTextIndicatorCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTextCell(reuseIdentifier, parent)
{}

void BaseTextIndicatorCell::setupUI()
{
    BaseTextCell::setupUI();
    QWidget *content = contentView();
    m_arrow = new QLabel(content);
    m_arrow->setPixmap(KitIcons::pixmap(QStringLiteral("icon_arrow_light"), QSize(12, 12)));
    AnchorLayout::make(m_arrow).right(rightOf(content), -15).centerY(centerYOf(content)).size(12, 12);
    // In a 375-wide row the arrow spans 348 to 360, so the content ends at 338.
    anchorContent(leftOf(m_arrow), -10);
}
