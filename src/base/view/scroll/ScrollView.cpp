/*
 * Scrolls a child widget by moving it inside this view, driven by a pan gesture, the wheel, a
 * flick or a call. Each of these computes an offset and passes it to applyOffset, the one place
 * that changes m_offset, moves the content, places the refresh controls and emits the scroll
 * signals. m_spring and m_fling are animations that write the offset by themselves, so a pan, the
 * wheel and setContentOffset stop both before taking over. A drag may go past the ends; its
 * release may start a refresh or a flick, and springBack returns the content to the range.
 */
#include "base/view/scroll/ScrollView.h"

#include "base/gesture/PanGesture.h"
#include "base/view/KitAnimation.h"
#include "base/view/scroll/RefreshControl.h"

#include <QVariantAnimation>

#include <QWheelEvent>
#include <cmath>

ScrollView::ScrollView(QWidget *parent)
    : QWidget(parent)
    , m_content(new QWidget(this))
    , m_pan(new PanGesture(this))
{
    m_content->setObjectName(QStringLiteral("scrollContent"));
    m_pan->setObjectName(QStringLiteral("scrollPan"));
    m_pan->shouldBegin = [this](QPointF, QPointF d) { return m_scrollEnabled && std::abs(d.y()) > std::abs(d.x()); };
    m_pan->changed = [this](QPointF t) {
        // The first change marks the start. The animations are stopped before the offset is read,
        // so the drag is measured from where the content stands.
        if (!m_dragging) {
            m_dragging = true;
            stopDeceleration();
            if (m_spring)
                m_spring->stop();
            m_dragStartY = m_offset.y();
        }
        dragMoved(t.y());
    };
    m_pan->ended = [this](QPointF, QPointF v) { dragEnded(-v.y()); };
    m_pan->pressed = [this](QPointF) {
        if (!isDecelerating())
            return false;
        stopDeceleration();
        return true;
    };
}

ScrollView::~ScrollView() = default;

double ScrollView::minOffsetY() const
{
    return -m_inset.top();
}

double ScrollView::maxOffsetY() const
{
    // The larger of the two counts, not their sum: content 1000, height 600, inset 20 and a bar
    // covering 80 give 480. For short content the outer max returns minOffsetY, which keeps the
    // range valid for std::clamp.
    const double bottom = std::max(m_inset.bottom(), coveredBottom());
    return std::max(minOffsetY(), m_contentSize.height() + bottom - height());
}

namespace {
QList<QPointer<QWidget>> &coveringBars()
{
    static QList<QPointer<QWidget>> bars;
    return bars;
}

// Whether a is stacked above b: under their nearest common parent, a's branch comes later.
bool stackedAbove(const QWidget *a, const QWidget *b)
{
    for (const QWidget *upper = a; upper->parentWidget(); upper = upper->parentWidget()) {
        const QWidget *parent = upper->parentWidget();
        if (!parent->isAncestorOf(b))
            continue;
        // Climb from b to the child of this parent that holds it, so that both branches are
        // siblings. Qt keeps child widgets in stacking order, the later ones on top.
        const QWidget *lower = b;
        while (lower->parentWidget() != parent)
            lower = lower->parentWidget();
        const QObjectList &order = parent->children();
        return order.indexOf(upper) > order.indexOf(lower);
    }
    return false;
}
} // namespace

void ScrollView::setCoversScrollViews(QWidget *bar)
{
    QList<QPointer<QWidget>> &bars = coveringBars();
    bars.removeAll(nullptr);
    if (bar && !bars.contains(bar))
        bars.append(bar);
}

double ScrollView::coveredBottom() const
{
    QWidget *top = window();
    double covered = 0;
    for (const QPointer<QWidget> &bar : coveringBars()) {
        if (!bar || bar->isHidden() || bar->window() != top || isAncestorOf(bar) || bar->isAncestorOf(this) ||
            !stackedAbove(bar, this))
            continue;
        const QRect barArea(bar->mapTo(top, QPoint()), bar->size());
        const QRect mine(mapTo(top, QPoint()), size());
        if (!barArea.intersects(mine) || barArea.top() <= mine.top())
            continue;
        // QRect::bottom is the last line inside the rectangle, hence the + 1: a view from 0 to 599
        // and a bar starting at 550 give 50.
        covered = std::max(covered, double(mine.bottom() - barArea.top() + 1));
    }
    return covered;
}

void ScrollView::setContentSize(QSizeF size)
{
    m_contentSize = size;
    // Rounded up, so a height of 100.2 gives 101 and the end of the content is not cut. The width
    // follows the view, not the given size.
    m_content->resize(width(), int(std::ceil(size.height())));
    contentSizeChanged();
    layoutRefreshViews();
}

void ScrollView::setContentInset(QMarginsF inset)
{
    m_inset = inset;
    // Under the finger the content must not jump; the release springs it back into the new range.
    if (!m_dragging)
        applyOffset(QPointF(m_offset.x(), std::clamp(m_offset.y(), minOffsetY(), maxOffsetY())));
}

void ScrollView::setContentOffset(QPointF offset, bool animated)
{
    stopDeceleration();
    if (m_spring)
        m_spring->stop();
    if (!animated || KitAnimation::duration(250) == 0) {
        applyOffset(offset);
        return;
    }
    auto *anim = new QVariantAnimation(this);
    anim->setStartValue(m_offset);
    anim->setEndValue(offset);
    anim->setDuration(KitAnimation::duration(250));
    anim->setEasingCurve(QEasingCurve::OutCubic);
    connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { applyOffset(v.toPointF()); });
    m_spring = anim;
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

QPointF ScrollView::targetContentOffset() const
{
    if (isDecelerating())
        return QPointF(m_offset.x(), m_flingTarget);
    if (m_spring && m_spring->state() == QAbstractAnimation::Running)
        return m_spring->endValue().toPointF();
    return m_offset;
}

void ScrollView::applyOffset(QPointF offset)
{
    const bool changed = offset != m_offset;
    m_offset = offset;
    // The widget sits on whole pixels while m_offset keeps its fraction, so small steps add up.
    m_content->move(qRound(-offset.x()), qRound(-offset.y()));
    layoutRefreshViews();
    if (changed) {
        Q_EMIT contentOffsetChanged(offset);
        Q_EMIT didScroll();
    }
}

void ScrollView::layoutRefreshViews()
{
    if (m_header)
        m_header->setGeometry(0, qRound(-m_offset.y()) - RefreshControl::kHeight + (m_header->isRefreshing() ? 0 : 0),
                              width(), RefreshControl::kHeight);
    if (m_footer) {
        const double contentBottom = m_contentSize.height();
        // An empty list hides the footer, and dragEnded then starts no load-more.
        const bool hasRows = contentBottom > 0;
        m_footer->setVisible(hasRows);
        m_footer->setGeometry(0, qRound(contentBottom - m_offset.y()), width(), RefreshControl::kHeight);
    }
}

void ScrollView::setRefreshHeader(RefreshHeader *header)
{
    m_header = header;
    layoutRefreshViews();
}

void ScrollView::setRefreshFooter(RefreshFooter *footer)
{
    m_footer = footer;
    layoutRefreshViews();
}

void ScrollView::dragMoved(double dy)
{
    // dy is the whole way since the drag began, so pulling back retraces the same path past an
    // end.
    double target = m_dragStartY - dy;
    const double lo = minOffsetY(), hi = maxOffsetY();
    const double resistance = m_rubberBand ? 0.5 : 1.0;
    if (target < lo)
        target = lo - (lo - target) * resistance;
    else if (target > hi)
        target = hi + (target - hi) * resistance;
    applyOffset(QPointF(m_offset.x(), target));
    if (m_header && !m_header->isRefreshing()) {
        // With resistance and no inset, a finger must pull more than 108 points from the top: 120
        // gives -60, beyond -54, so Pulling; 100 gives -50 and stays Idle.
        const bool past = target < lo - RefreshControl::kHeight;
        if (past && m_header->state() == RefreshControl::State::Idle)
            m_header->setState(RefreshControl::State::Pulling);
        else if (!past && m_header->state() == RefreshControl::State::Pulling)
            m_header->setState(RefreshControl::State::Idle);
    }
}

void ScrollView::dragEnded(double velocity)
{
    // Cleared first: while it is set, setContentInset does not clamp and the header does not
    // scroll its band into view.
    m_dragging = false;
    const double y = m_offset.y();
    if (m_header && m_header->state() == RefreshControl::State::Pulling) {
        m_header->beginRefreshing();
    } else if (m_footer && m_footer->isVisible() && m_footer->state() == RefreshControl::State::Idle &&
               y > maxOffsetY() + RefreshControl::kHeight * 0.5) {
        m_footer->beginRefreshing();
    }
    Q_EMIT draggingEnded();
    // Released past an end, the content springs back instead.
    if (y >= minOffsetY() && y <= maxOffsetY() && std::abs(velocity) >= kMinFlingVelocity) {
        if (releaseFling)
            releaseFling(velocity);
        else
            fling(velocity);
    }
    // Does nothing within the range, so a flick just started keeps running.
    springBack();
}

namespace {
// How long a flick at this speed runs until it is slower than a few points per second, in milliseconds.
double flingDuration(double velocity)
{
    // Solves velocity * 0.998^t = 5 for t: 1000 points per second takes about 2646 ms. At 5 or
    // less there is no run, which also keeps a speed of 0 out of the division.
    constexpr double restSpeed = 5;
    return std::abs(velocity) <= restSpeed
               ? 0
               : std::log(restSpeed / std::abs(velocity)) / std::log(ScrollView::kDecelerationRate);
}
// The distance covered after t milliseconds: the speed decays by the rate each millisecond.
double flingDistance(double velocity, double t)
{
    // The decaying speed summed over time: 1000 points per second covers about 497 points until it
    // is down to 5.
    const double rate = ScrollView::kDecelerationRate;
    return velocity / 1000.0 * (std::pow(rate, t) - 1) / std::log(rate);
}
// The speed left once a flick has covered this distance: it falls in step with the distance.
double flingSpeedAfter(double velocity, double distance)
{
    // Starting at 1000, about 399 is left after 300 points. A changed sign means the flick would
    // have stopped before that distance, so the result is 0.
    const double left = velocity + distance * 1000.0 * std::log(ScrollView::kDecelerationRate);
    return left * velocity > 0 ? left : 0;
}
} // namespace

double ScrollView::flingRest(double offset, double velocity)
{
    return offset + flingDistance(velocity, flingDuration(velocity));
}

bool ScrollView::isDecelerating() const
{
    return m_fling && m_fling->state() == QAbstractAnimation::Running;
}

void ScrollView::stopDeceleration()
{
    if (m_fling)
        m_fling->stop();
}

void ScrollView::fling(double velocity, std::function<void(double remaining)> atEnd)
{
    stopDeceleration();
    if (!m_scrollEnabled)
        return;
    velocity = std::clamp(velocity, -kMaxFlingVelocity, kMaxFlingVelocity);
    const double start = m_offset.y();
    const double duration = flingDuration(velocity);
    const double rest = flingRest(start, velocity);
    m_flingTarget = std::clamp(rest, minOffsetY(), maxOffsetY());
    // Reaching an end at y, the flick hands on the speed it has left there.
    auto handOn = [atEnd, start, velocity](double y) {
        const double left = flingSpeedAfter(velocity, y - start);
        if (atEnd && left != 0)
            atEnd(left);
    };
    const int scaled = KitAnimation::duration(int(duration));
    if (scaled == 0) {
        applyOffset(QPointF(m_offset.x(), m_flingTarget));
        // A target other than rest means an end cut the flick short, so there may be speed left.
        if (m_flingTarget != rest)
            handOn(m_flingTarget);
        return;
    }
    auto *anim = new QVariantAnimation(this);
    // Runs evenly from 0 to 1 and is multiplied by the unscaled duration below, so a scaled
    // animation covers the same distance; the slowing down comes from flingDistance.
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setDuration(scaled);
    connect(anim, &QVariantAnimation::valueChanged, this,
            [this, anim, start, velocity, duration, handOn](const QVariant &v) {
                const double y = start + flingDistance(velocity, v.toDouble() * duration);
                // The content stops at the end it moves towards once it gets there.
                const double lo = minOffsetY(), hi = maxOffsetY();
                const double at = std::clamp(y, lo, hi);
                applyOffset(QPointF(m_offset.x(), at));
                if (velocity > 0 ? y >= hi : y <= lo) {
                    // Stopped before handing on, so this flick no longer counts as decelerating
                    // when atEnd runs.
                    anim->stop();
                    handOn(at);
                }
            });
    m_fling = anim;
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void ScrollView::springBack()
{
    const double target = std::clamp(m_offset.y(), minOffsetY(), maxOffsetY());
    if (target != m_offset.y())
        setContentOffset(QPointF(m_offset.x(), target), true);
}

void ScrollView::simulateDrag(double dy)
{
    m_dragging = true;
    m_dragStartY = m_offset.y();
    dragMoved(dy);
    // Released without speed: this can start a refresh but no flick.
    dragEnded();
}

void ScrollView::resizeEvent(QResizeEvent *)
{
    m_content->resize(width(), m_content->height());
    layoutRefreshViews();
}

void ScrollView::wheelEvent(QWheelEvent *e)
{
    if (!m_scrollEnabled) {
        e->ignore();
        return;
    }
    // The reader's wheel wins over a scroll animation still running.
    stopDeceleration();
    if (m_spring)
        m_spring->stop();
    // A notch of 120 units moves the content 60 points.
    const double dy = -e->angleDelta().y() / 120.0 * 60.0;
    const double target = std::clamp(m_offset.y() + dy, minOffsetY(), maxOffsetY());
    // At an end the event is ignored, so Qt passes it on to the parent, such as an outer scroll
    // view.
    if (target == m_offset.y()) {
        e->ignore();
        return;
    }
    applyOffset(QPointF(m_offset.x(), target));
    e->accept();
}
