/*
 * Keeps a selection flag and shows it as a mark that is drawn or cleared in a label of fixed size.
 */
#include "base/cell/setting/BaseTextSelectionCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitIcons.h"

#include <QLabel>

BaseTextSelectionCell::BaseTextSelectionCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTextCell(reuseIdentifier, parent)
{}

void BaseTextSelectionCell::setupUI()
{
    BaseTextCell::setupUI();
    QWidget *content = contentView();
    m_selectImageView = new QLabel(content);
    AnchorLayout::make(m_selectImageView).right(rightOf(content), -15).centerY(centerYOf(content)).size(16, 16);
}

void BaseTextSelectionCell::setSelectFlag(bool selected)
{
    // The flag may be set before the row is first shown, when the image label does not exist yet.
    setupIfNeeded();
    m_selectFlag = selected;
    if (selected)
        m_selectImageView->setPixmap(KitIcons::pixmap(QStringLiteral("icon_selected"), QSize(16, 16)));
    else
        m_selectImageView->clear();
}
