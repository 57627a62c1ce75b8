/*
 * Paints a box with a fill, rounded corners and a border, can mask its children to that shape, and
 * leaves its shadow to a sibling widget, since a widget cannot paint outside its own rect. The
 * sibling follows the view through an event filter and reads the look from the view's fields.
 * Showing or resizing the view starts the shadow's drawing early; the sibling's paint takes that
 * picture if it still matches, or draws one. roundedPath() gives the outline for fill, border,
 * masks and shadow alike.
 */
#include "base/view/KitView.h"

#include "base/view/DrawingAhead.h"
#include "base/view/KitShadow.h"

#include <QChildEvent>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <future>

// Paints the shadow of a KitView on its parent, behind the view.
class KitShadowPainter : public QWidget
{
public:
    explicit KitShadowPainter(KitView *owner)
        : QWidget(owner->parentWidget())
        , m_owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        owner->installEventFilter(this);
        // The painter lives in the parent, beside the view: it goes with the view, not with the parent.
        connect(owner, &QObject::destroyed, this, [this]() {
            // The view is already being destroyed here, so the pointer is dropped first: sync()
            // and paintEvent() then do nothing until the deferred deletion.
            m_owner = nullptr;
            hide();
            deleteLater();
        });
        sync();
    }
    void sync()
    {
        if (!m_owner)
            return;
        const int pad = KitShadow::padding(look());
        // The same padding sizes the image in KitShadow, so the picture can be drawn at (0, 0) and
        // still line up with the view.
        setGeometry(m_owner->geometry().adjusted(-pad, -pad, pad, pad));
        setVisible(m_owner->isVisible());
        stackUnder(m_owner);
        update();
        prepare();
    }
    // The shadow is drawn once per size and look; repaints under it (ticking prices) only copy it.
    void invalidate()
    {
        // Only the painted picture is dropped. A drawing under way in m_pending stays, and the
        // next paint takes it if it matches.
        m_cache = QPixmap();
        update();
    }

protected:
    // Draws the shadow on a worker once the view shows at a size, so that its first paint only copies it.
    void prepare()
    {
        if (!m_owner || !m_owner->isVisible() || m_owner->size().isEmpty())
            return;
        const KitShadowLook wanted = look();
        const qreal dpr = devicePixelRatioF();
        // Moves come through here too, but position is not part of the look, so a view that only
        // moves starts no new drawing.
        if ((!m_cache.isNull() && m_cacheLook == wanted && m_cacheDpr == dpr) ||
            (m_pending.image.valid() && m_pending.look == wanted && m_pending.dpr == dpr))
            return;
        // The look and ratio are copied into the job, so the worker touches no widget.
        m_pending = {wanted, dpr, DrawingAhead::start([wanted, dpr] { return KitShadow::render(wanted, dpr); })};
    }
    KitShadowLook look() const
    {
        return {m_owner->size(),         m_owner->m_radius,       m_owner->m_corners,      m_owner->m_shadowColor,
                m_owner->m_shadowRadius, m_owner->m_shadowOffset, m_owner->m_shadowOpacity};
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            sync();
            break;
        default:
            break;
        }
        // The painter only watches: the view still gets the event itself.
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        if (!m_owner)
            return;
        const KitShadowLook wanted = look();
        const qreal dpr = devicePixelRatioF();
        // The look is compared on every paint, so a changed corner radius or size is noticed
        // without a call to invalidate().
        if (m_cache.isNull() || m_cacheLook != wanted || m_cacheDpr != dpr) {
            const bool drawn = m_pending.image.valid() && m_pending.look == wanted && m_pending.dpr == dpr;
            // get() waits if the worker has not finished, which avoids drawing the same picture
            // twice.
            m_cache = QPixmap::fromImage(drawn ? m_pending.image.get() : KitShadow::render(wanted, dpr));
            m_cacheLook = wanted;
            m_cacheDpr = dpr;
            m_pending = {};
        }
        QPainter p(this);
        p.drawPixmap(0, 0, m_cache);
    }

private:
    struct Pending
    {
        KitShadowLook look;
        qreal dpr = 0;
        // Not valid while no drawing was started or after a paint has used it up, so valid() is
        // checked before get().
        std::shared_future<QImage> image;
    };
    KitView *m_owner;
    QPixmap m_cache;
    KitShadowLook m_cacheLook;
    qreal m_cacheDpr = 0;
    Pending m_pending;
};

KitView::KitView(QWidget *parent)
    : QWidget(parent)
{}

void KitView::setBackgroundColor(const QColor &c)
{
    m_background = c;
    update();
}

void KitView::setCornerRadius(double r, int corners)
{
    m_radius = r;
    m_corners = corners;
    update();
}

void KitView::setBorder(double width, const QColor &color)
{
    m_borderWidth = width;
    m_borderColor = color;
    update();
}

void KitView::setShadow(const QColor &color, double radius, QPointF offset, double opacity)
{
    m_shadowColor = color;
    m_shadowRadius = radius;
    m_shadowOffset = offset;
    m_shadowOpacity = opacity;
    // The painter needs a parent to live in. Without one only the values are stored, and a later
    // call with a parent makes the painter.
    if (!m_shadowHost && parentWidget())
        m_shadowHost = new KitShadowPainter(this);
    if (m_shadowHost) {
        // The cast holds because m_shadowHost is assigned only here. sync() comes first so that a
        // drawing with the new values starts before the old picture is dropped.
        static_cast<KitShadowPainter *>(m_shadowHost)->sync();
        static_cast<KitShadowPainter *>(m_shadowHost)->invalidate();
    }
}

QPainterPath KitView::shapePath() const
{
    return roundedPath(QRectF(rect()), m_radius, m_corners);
}

QPainterPath KitView::roundedPath(const QRectF &r, double radius, int corners)
{
    // Radius 16 on a 100 by 20 rect becomes 10, which makes the ends half circles; zero or less
    // gives a plain rect.
    const double rad = std::min({radius, r.width() / 2, r.height() / 2});
    QPainterPath path;
    if (rad <= 0) {
        path.addRect(r);
        return path;
    }
    auto radiusAt = [&](Corner c) { return (corners & c) ? rad : 0.0; };
    const double tl = radiusAt(TopLeft), tr = radiusAt(TopRight), bl = radiusAt(BottomLeft), br = radiusAt(BottomRight);
    // The path runs clockwise from the top left. A corner not in the flags has radius 0, so the
    // sides meet there at a right angle and its arc is skipped.
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    if (tr > 0)
        path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    if (br > 0)
        path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    if (bl > 0)
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    if (tl > 0)
        path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

void KitView::setGradient(const QList<QColor> &colors, const QList<double> &locations, GradientDirection direction)
{
    m_gradientColors = colors;
    m_gradientLocations = locations;
    m_gradientDirection = direction;
    update();
}

void KitView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = shapePath();
    if (!m_gradientColors.isEmpty()) {
        const QRectF r = rect();
        const QPointF a = gradientStart(m_gradientDirection), b = gradientEnd(m_gradientDirection);
        // Start and end points are fractions of the view, scaled here to its size, so the gradient
        // stretches with it.
        QLinearGradient g(r.left() + a.x() * r.width(), r.top() + a.y() * r.height(), r.left() + b.x() * r.width(),
                          r.top() + b.y() * r.height());
        for (int i = 0; i < m_gradientColors.size(); ++i) {
            // Colours without a location are spread evenly by index: three colours and no
            // locations give 0, 0.5 and 1. The size check keeps a single colour from dividing by
            // zero.
            const double at = i < m_gradientLocations.size()
                                  ? m_gradientLocations[i]
                                  : (m_gradientColors.size() > 1 ? double(i) / (m_gradientColors.size() - 1) : 0);
            // QGradient ignores stops outside 0..1, so without the clamp such a colour would be
            // lost.
            g.setColorAt(std::clamp(at, 0.0, 1.0), m_gradientColors[i]);
        }
        p.fillPath(path, g);
    } else if (m_background.alpha() > 0) {
        p.fillPath(path, m_background);
    }
    if (m_borderWidth > 0) {
        p.setPen(QPen(m_borderColor, m_borderWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

void KitView::setClipsChildren(bool clips)
{
    m_clips = clips;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        clipChild(child);
}

// Masks a child to the part of it inside the rounded shape. A mask is in the child's own
// coordinates, so for a child at (10, 90) the shape is moved by (-10, -90).
void KitView::clipChild(QWidget *child)
{
    if (!m_clips || !child)
        return;
    // Installing the same filter again does not add a second one, so this can run for a child any
    // number of times.
    child->installEventFilter(this);
    const QRect g = child->geometry();
    // A child wholly inside needs no mask, and one left from an earlier position or size is
    // removed.
    if (rect().contains(g) && (m_radius <= 0 || shapePath().contains(QRectF(g)))) {
        child->clearMask();
        return;
    }
    // Kept within the child's own rect: Qt takes an opaque child's mask as the area it covers, so a mask reaching
    // past the child would hide the siblings under it there.
    const QPolygon shape = shapePath().toFillPolygon().toPolygon().translated(-g.topLeft());
    child->setMask(QRegion(shape) & QRegion(QRect(QPoint(0, 0), g.size())));
}

void KitView::resizeEvent(QResizeEvent *)
{
    // A new size moves the corners under children that did not move and so send no event of their
    // own.
    if (m_clips) {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            clipChild(child);
    }
}

bool KitView::eventFilter(QObject *watched, QEvent *e)
{
    if (m_clips && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
        auto *w = qobject_cast<QWidget *>(watched);
        // A child moved to another parent keeps this filter, so the parent is checked before
        // masking.
        if (w && w->parentWidget() == this)
            clipChild(w);
    }
    return QWidget::eventFilter(watched, e);
}

void KitView::childEvent(QChildEvent *e)
{
    QWidget::childEvent(e);
    // A child can be announced while still under construction, so it is looked at again once
    // polished. The shadow painter of a child KitView is a child here too, so its shadow is
    // clipped as well.
    if (m_clips && (e->added() || e->polished()) && e->child()->isWidgetType())
        clipChild(static_cast<QWidget *>(e->child()));
}
