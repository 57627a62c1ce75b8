/*
 * Adds an arrow to the banded text row and shortens the content to make room for it.
 */
#include "base/cell/setting/BaseTextContainerIndicatorCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitIcons.h"

#include <QLabel>

BaseTextContainerIndicatorCell::BaseTextContainerIndicatorCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTextContainerCell(reuseIdentifier, parent)
{}

void BaseTextContainerIndicatorCell::setupUI()
{
    BaseTextContainerCell::setupUI();
    QWidget *content = contentView();
    m_arrow = new QLabel(content);
    m_arrow->setPixmap(KitIcons::pixmap(QStringLiteral("icon_arrow_light"), QSize(12, 12)));
    AnchorLayout::make(m_arrow).right(rightOf(content), -30).centerY(centerYOf(content)).size(12, 12);
    // In a 375-wide row the arrow spans 333 to 345, so the content ends at 323.
    anchorContent(leftOf(m_arrow), -10);
}
