/*
 * Animates a row of dots that chase one another round a circle. The frame timer only asks for
 * repaints, about 30 a second; paintEvent works out each dot's place from the clock that
 * startAnimation resets, so a late frame skips ahead instead of slowing the motion. While stopped,
 * a repaint draws nothing.
 */
#include "CLRotateAnimationView.h"

#include "extension/ui/Palette.h"

#include <QEasingCurve>
#include <QPainter>

#include <cmath>

CLRotateAnimationView::CLRotateAnimationView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("loadingView"));
    configure.backgroundColor = Palette::whiteText();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frame.setInterval(33);
    connect(&m_frame, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void CLRotateAnimationView::startAnimation()
{
    if (m_start)
        return;
    m_start = true;
    m_clock.start();
    m_frame.start();
    update();
}

void CLRotateAnimationView::stopAnimation()
{
    m_start = false;
    m_frame.stop();
    update();
}

void CLRotateAnimationView::updateWithConfigure(const std::function<void(Configure &)> &edit)
{
    if (edit)
        edit(configure);
    // All the gaps together take at most half the cycle, which leaves the dots time to move. With
    // a duration of 2 and 5 dots the cap is 0.2 s, so the default 0.12 stays.
    if (configure.number > 0)
        configure.intervalDuration = std::min(configure.duration * 0.5 / configure.number, configure.intervalDuration);
    if (m_start) {
        // Stopping first is needed, because startAnimation returns at once while m_start is set.
        stopAnimation();
        startAnimation();
    }
}

void CLRotateAnimationView::paintEvent(QPaintEvent *)
{
    if (!m_start || configure.number <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(configure.backgroundColor);
    const double t = std::fmod(m_clock.elapsed() / 1000.0, configure.duration);
    const double run = configure.duration - configure.intervalDuration * configure.number;
    const double radius = (width() - configure.diameter) / 2;
    const QPointF centre(width() / 2.0, height() / 2.0);
    QEasingCurve ease(QEasingCurve::InOutQuad);
    for (int i = 0; i < configure.number; ++i) {
        const double side = double(configure.number + 1 - i) / (configure.number + 1) * configure.diameter;
        // Dot i waits i gaps, then takes run seconds. By default run is 1.4, so dot 4 moves from
        // 0.48 to 1.88 s.
        const double local = std::clamp((t - configure.intervalDuration * i) / run, 0.0, 1.0);
        const double angle =
            configure.startAngle + (configure.endAngle - configure.startAngle) * ease.valueForProgress(local);
        const QPointF at = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        painter.drawEllipse(at, side / 2, side / 2);
    }
}
