/*
 * Draws a wheel of twelve spokes whose brightest one moves on by one place every 80 ms while the
 * timer runs, a full turn in 960 ms.
 */
#include "base/view/ActivityIndicatorView.h"

#include <QPainter>

ActivityIndicatorView::ActivityIndicatorView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % 12;
        update();
    });
}

void ActivityIndicatorView::startAnimating()
{
    m_timer.start();
    show();
}

void ActivityIndicatorView::stopAnimating()
{
    m_timer.stop();
    if (m_hidesWhenStopped)
        hide();
}

void ActivityIndicatorView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const double size = std::min(side, 20.0);
    p.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < 12; ++i) {
        QColor c = m_color;
        // Spoke i lags the bright one by age steps: at step 2, spoke 1 has age 1 and spoke 3 has
        // age 11, the faintest.
        const int age = (m_step - i + 12) % 12;
        c.setAlphaF(1.0 - age / 13.0);
        p.setPen(QPen(c, size * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -size * 0.26), QPointF(0, -size * 0.46));
        p.rotate(30);
    }
}
