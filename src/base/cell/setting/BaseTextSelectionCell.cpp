#include "base/cell/setting/BaseTextSelectionCell.h"

#include "base/view/KitIcons.h"

#include <QLabel>

BaseTextSelectionCell::BaseTextSelectionCell(QWidget *parent)
    : BaseTextCell(parent)
{
    setReuseIdentifier(QStringLiteral("BaseTextSelectionCell"));
}

void BaseTextSelectionCell::setupUI()
{
    BaseTextCell::setupUI();
    m_selectImageView = new QLabel(contentView());
    m_selectImageView->resize(16, 16);
    layoutRow();
}

void BaseTextSelectionCell::setSelectFlag(bool selected)
{
    m_selectFlag = selected;
    if (selected)
        m_selectImageView->setPixmap(KitIcons::pixmap(QStringLiteral("icon_selected"), QSize(16, 16)));
    else
        m_selectImageView->clear();
}

void BaseTextSelectionCell::layoutRow()
{
    BaseTextCell::layoutRow();
    if (m_selectImageView)
        m_selectImageView->move(width() - 15 - m_selectImageView->width(),
                                (height() - m_selectImageView->height()) / 2);
}
