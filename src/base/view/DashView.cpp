/*
 * Paints dashed lines and dashed borders that let mouse events through. redrawDash() builds a
 * description of the line from the current settings and size and stores it; paintEvent() only
 * strokes what is stored. The stored line is kept as long as the size is the same, so the settings
 * have to be in place before the first sizing. addDashedBorder() works apart from this: it lays a
 * child widget over another widget.
 */
#include "base/view/DashView.h"

#include "extension/ui/Palette.h"

#include <QPainter>

DashView::DashView(QWidget *parent)
    : QWidget(parent)
    , strokeColor(Palette::line())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

DashView::DashView(const QRect &frame, double lineLength, double lineSpacing, const QColor &strokeColor,
                   const QColor &fillColor, CommonViewDirection direction, QWidget *parent)
    : DashView(parent)
{
    this->lineLength = lineLength;
    this->lineSpacing = lineSpacing;
    this->strokeColor = strokeColor;
    this->fillColor = fillColor;
    this->direction = direction;
    setGeometry(frame);
    // Called directly because a hidden widget gets its resize event only when it is shown; that
    // later event finds the same size and changes nothing.
    redrawDash();
}

void DashView::redrawDash()
{
    if (geometry().isNull() && size().isEmpty())
        return;
    if (width() == 0 && height() == 0)
        return;
    const QRectF bounds(QPointF(0, 0), QSizeF(size()));
    if (m_shapeLayer) {
        if (m_shapeLayer->frame == bounds)
            return;
        m_shapeLayer.reset();
    }
    ShapeLayer layer;
    layer.frame = bounds;
    layer.fill = fillColor;
    layer.stroke = strokeColor;
    const bool vertical = direction == CommonViewDirection::vertical;
    layer.lineWidth = vertical ? width() : height();
    layer.dashPattern = {lineLength, lineSpacing};
    // The stroke runs along the edge; a child is clipped to its bounds, so the path lies half a line width
    // inside to keep the whole stroke visible.
    const double half = layer.lineWidth / 2;
    layer.path.moveTo(vertical ? QPointF(half, 0) : QPointF(0, half));
    layer.path.lineTo(vertical ? QPointF(half, height()) : QPointF(width(), half));
    layer.generation = ++m_generation;
    m_shapeLayer = layer;
    update();
}

void DashView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    redrawDash();
}

void DashView::paintEvent(QPaintEvent *)
{
    if (!m_shapeLayer || m_shapeLayer->lineWidth <= 0)
        return;
    QPainter p(this);
    QPen pen(m_shapeLayer->stroke, m_shapeLayer->lineWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    // Qt counts a dash pattern in line widths; the layer's pattern is in points.
    QList<qreal> pattern;
    // With a line width of 2, a dash of 4 points becomes 2 units. The width is above zero here, as
    // paintEvent() has returned otherwise.
    for (qreal length : m_shapeLayer->dashPattern)
        pattern << length / m_shapeLayer->lineWidth;
    pen.setDashPattern(pattern);
    p.setPen(pen);
    p.setBrush(m_shapeLayer->fill);
    p.drawPath(m_shapeLayer->path);
}

namespace {

class DashedBorderLayer : public QWidget
{
public:
    DashedBorderLayer(QWidget *host, QColor stroke, QColor fill, QList<qreal> pattern, double radius, double width)
        : QWidget(host)
        , m_stroke(stroke)
        , m_fill(fill)
        , m_pattern(std::move(pattern))
        , m_radius(radius)
        , m_width(width)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The bounds are taken once; the border does not follow when the host is resized.
        setGeometry(host->rect());
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(m_stroke, m_width, Qt::CustomDashLine);
        QList<qreal> pattern;
        // The lower limit keeps a zero width from dividing by zero.
        for (qreal length : m_pattern)
            pattern << length / std::max(0.01, m_width);
        pen.setDashPattern(pattern);
        p.setPen(pen);
        p.setBrush(m_fill);
        p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }

private:
    QColor m_stroke, m_fill;
    QList<qreal> m_pattern;
    double m_radius, m_width;
};

} // namespace

void DashView::addDashedBorder(QWidget *widget, const QColor &stroke, const QColor &fill, const QList<qreal> &pattern,
                               double cornerRadius, double lineWidth)
{
    // The host owns the layer as its Qt parent and deletes it, so the pointer is not kept.
    if (widget)
        new DashedBorderLayer(widget, stroke, fill, pattern, cornerRadius, lineWidth);
}
