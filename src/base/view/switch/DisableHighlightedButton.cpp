/*
 * Draws one of two pixmaps, stretched over the whole button and chosen by its own m_isSelected
 * flag, not by QAbstractButton's checked state; a click leaves the flag alone, so the owner calls
 * setSelected.
 */
#include "base/view/switch/DisableHighlightedButton.h"

#include <QPainter>

DisableHighlightedButton::DisableHighlightedButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void DisableHighlightedButton::setImages(const QPixmap &normal, const QPixmap &selected)
{
    m_normal = normal;
    m_selected = selected;
    update();
}

void DisableHighlightedButton::setSelected(bool selected)
{
    m_isSelected = selected;
    update();
}

void DisableHighlightedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPixmap &image = m_isSelected ? m_selected : m_normal;
    if (!image.isNull())
        p.drawPixmap(rect(), image);
}
