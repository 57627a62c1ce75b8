/*
 * Turns a left press and release into tapped() when the pointer moved less than 10 vertically and
 * ended inside the widget, and optionally paints a card behind its children.
 */
#include "TapArea.h"

#include "SocialStyle.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace lumen {

TapArea::TapArea(QWidget *parent)
    : QWidget(parent)
{}

void TapArea::setCard(bool card)
{
    m_card = card;
    update();
}

void TapArea::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    // The global position is kept because the widget may scroll between press and release; local
    // coordinates would then hide the movement.
    m_pressY = event->globalPosition().y();
}

void TapArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    const int drag = int(event->globalPosition().y() - m_pressY);
    // A drag is no tap; the list the row sits in sees the drag itself.
    if (std::abs(drag) >= 10)
        return;
    if (rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

void TapArea::paintEvent(QPaintEvent *)
{
    if (!m_card)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(AppTheme::color(AppTheme::divider), 1));
    p.setBrush(AppTheme::color(AppTheme::white));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}

} // namespace lumen
