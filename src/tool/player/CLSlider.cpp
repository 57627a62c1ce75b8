#include "CLSlider.h"

#include "base/view/KitImage.h"
#include "extension/ui/Palette.h"
#include "tool/player/model/CLPlayerRules.h"

#include <QMouseEvent>
#include <QPainter>

CLSlider::CLSlider(QWidget *parent)
    : QWidget(parent)
    , m_thumb(KitImage::named(QStringLiteral("CLSlider")))
    , m_minimumTrack(Palette::whiteText())
{
    setObjectName(QStringLiteral("sliderView"));
}

void CLSlider::setValue(double value)
{
    m_value = CLPlayerRules::fraction(value, 1);
    update();
}

void CLSlider::setThumbImage(const QPixmap &image)
{
    if (!image.isNull())
        m_thumb = image;
    update();
}

void CLSlider::setMinimumTrackColor(const QColor &color)
{
    m_minimumTrack = color;
    update();
}

QRectF CLSlider::trackRect() const
{
    const QRectF bounds(0, (height() - 2) / 2.0, width(), height());
    return CLPlayerRules::Slider::trackRect(bounds);
}

QRectF CLSlider::thumbRect() const
{
    const QRectF track = CLPlayerRules::Slider::thumbTrack(trackRect());
    const double side = 14;
    const double x = track.left() + (track.width() - side) * m_value;
    m_lastBounds = QRectF(x, track.center().y() - side / 2, side, side);
    return m_lastBounds;
}

bool CLSlider::claims(const QPointF &p) const
{
    thumbRect();
    // The thumb's box is measured from the slider's top edge here.
    const QRectF last(m_lastBounds.left(), 0, m_lastBounds.width(), m_lastBounds.height());
    return rect().contains(p.toPoint()) || CLPlayerRules::Slider::pointInside(last, p) ||
           CLPlayerRules::Slider::claims(width(), last, p);
}

double CLSlider::valueAt(double x) const
{
    const QRectF track = trackRect();
    return CLPlayerRules::fraction(x - track.left(), track.width());
}

void CLSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = trackRect();
    const QRectF thumb = thumbRect();
    painter.fillRect(QRectF(track.left(), track.top(), std::max(0.0, thumb.center().x() - track.left()), 2),
                     m_minimumTrack);
    if (!m_thumb.isNull())
        painter.drawPixmap(thumb, m_thumb, QRectF(m_thumb.rect()));
    else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_minimumTrack);
        painter.drawEllipse(thumb);
    }
}

void CLSlider::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || !claims(event->position()))
        return;
    m_tracking = true;
    Q_EMIT touchBegan();
    setValue(valueAt(event->position().x()));
    Q_EMIT valueChanged(m_value);
}

void CLSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_tracking)
        return;
    setValue(valueAt(event->position().x()));
    Q_EMIT valueChanged(m_value);
}

void CLSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_tracking)
        return;
    m_tracking = false;
    setValue(valueAt(event->position().x()));
    Q_EMIT touchEnded(m_value);
}
