/*
 * Draws a thin track with a thumb and turns a drag of that thumb into new values. Geometry and hit
 * tests use the track's coordinates, while the widget is larger to catch nearby touches; m_origin
 * converts between the two. A press on the thumb starts tracking, and only then do moves and the
 * release emit signals.
 */
#include "CLSlider.h"

#include "base/view/KitImage.h"
#include "extension/ui/Palette.h"
#include "tool/player/model/CLPlayerRules.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr double kThumbSide = 14;
} // namespace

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
    // A null image leaves the current thumb in place.
    if (!image.isNull())
        m_thumb = image;
    update();
}

void CLSlider::setMinimumTrackColor(const QColor &color)
{
    m_minimumTrack = color;
    update();
}

void CLSlider::setTrackFrame(const QRectF &frame, const QRectF &clip)
{
    using namespace CLPlayerRules::Slider;
    m_trackSize = frame.size();
    // The thumb runs 6 points past each end, and the touch area reaches beyond the thumb.
    const double side = kBoundX + 6;
    const QRectF reach = frame.adjusted(-side, -kBoundY, side, kBoundY + kThumbSide) & clip;
    const QRect area = reach.toAlignedRect();
    // Measured from the rounded area, so the track keeps its fractional place: a frame at x 50.5
    // in an area starting at 14 gives 36.5.
    m_origin = frame.topLeft() - QPointF(area.topLeft());
    setGeometry(area);
    update();
}

QRectF CLSlider::trackRect() const
{
    return CLPlayerRules::Slider::trackRect(QRectF(QPointF(0, 0), m_trackSize));
}

// Also stores the result in m_lastBounds, which claims reads instead of computing the thumb
// itself.
QRectF CLSlider::thumbRect() const
{
    const QRectF track = CLPlayerRules::Slider::thumbTrack(trackRect());
    const double x = track.left() + (track.width() - kThumbSide) * m_value;
    m_lastBounds = QRectF(x, track.center().y() - kThumbSide / 2, kThumbSide, kThumbSide);
    return m_lastBounds;
}

bool CLSlider::claims(const QPointF &p) const
{
    return CLPlayerRules::Slider::pointInside(m_lastBounds, p) ||
           CLPlayerRules::Slider::claims(m_trackSize.width(), m_lastBounds, p);
}

void CLSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(m_origin);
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
    const QPointF p = event->position() - m_origin;
    // Called for its side effect: setValue and setTrackFrame only schedule a repaint, so
    // m_lastBounds may be out of date.
    thumbRect();
    if (!isEnabled() || !claims(p)) {
        // Ignoring the press lets it go on to the parent widget.
        event->ignore();
        return;
    }
    // The event stays accepted here, so the parent does not get it, and without tracking the later
    // move and release do nothing.
    if (!CLPlayerRules::Slider::pointInside(m_lastBounds, p))
        return;
    m_tracking = true;
    m_pressX = p.x();
    m_pressValue = m_value;
    Q_EMIT touchBegan();
}

void CLSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_tracking)
        return;
    // The thumb keeps its place under the finger: the value moves by the finger's way along the thumb's travel.
    const double travel = CLPlayerRules::Slider::thumbTrack(trackRect()).width() - kThumbSide;
    const double x = event->position().x() - m_origin.x();
    // Measured from the press, not the last move, so rounding does not add up. With a travel of
    // 200, dragging 50 right from 0.25 gives 0.5; without travel the value stays.
    setValue(travel > 0 ? m_pressValue + (x - m_pressX) / travel : m_pressValue);
    Q_EMIT valueChanged(m_value);
}

void CLSlider::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_tracking)
        return;
    // Cleared before the signal, so a receiver already sees isTracking as false.
    m_tracking = false;
    Q_EMIT touchEnded(m_value);
}
