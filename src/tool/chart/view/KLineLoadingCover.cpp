/*
 * Paints an opaque cover with twelve spokes whose brightness moves round as a timer advances the
 * step. The timer runs only between show and hide events, so a hidden cover causes no repaints.
 */
#include "KLineLoadingCover.h"

#include "extension/ui/Palette.h"

#include <QPainter>

KLineLoadingCover::KLineLoadingCover(QWidget *parent)
    : QWidget(parent)
{
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % 12;
        update();
    });
}

void KLineLoadingCover::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void KLineLoadingCover::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void KLineLoadingCover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::background());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect().center());
    for (int i = 0; i < 12; ++i) {
        QColor color = Palette::subText();
        // At step 3 spoke 2 is fully opaque (11 / 11) and spoke 3 is faintest at 0.15, so the
        // bright spoke moves on clockwise.
        color.setAlphaF(float(0.15 + 0.85 * ((i + 12 - m_step) % 12) / 11.0));
        painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -6), QPointF(0, -11));
        painter.rotate(30);
    }
}
