/*
 * Watches the mouse events of the whole application and turns those inside one view into a drag. A
 * press starts tracking, moves add samples, and the first move past the slop asks wouldBegin once.
 * If it agrees, the child's press is cancelled, and the later moves and the release are consumed
 * and go to changed and ended; if not, the gesture is out until the next press.
 */
#include "base/gesture/PanGesture.h"

#include <QApplication>
#include <QMouseEvent>

PanGesture::PanGesture(QWidget *view)
    : QObject(view)
    , m_view(view)
{
    // Mouse events go to the child under the pointer, so a filter on the view alone would miss
    // them.
    qApp->installEventFilter(this);
    m_clock.start();
}

PanGesture::~PanGesture()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool PanGesture::wouldBegin(QPointF start, QPointF delta) const
{
    if (!m_enabled || !m_view || !m_view->isVisible())
        return false;
    // The other gesture is asked about the same drag, in its own coordinates, and only if the drag
    // starts inside its view. Each check calls the next, so requirements must not form a circle.
    if (m_requireToFail && m_requireToFail->view()) {
        const QPointF otherStart = m_requireToFail->view()->mapFromGlobal(m_view->mapToGlobal(start));
        if (m_requireToFail->view()->rect().contains(otherStart.toPoint()) &&
            m_requireToFail->wouldBegin(otherStart, delta))
            return false;
    }
    m_candidate = delta;
    m_candidateStart = m_view->mapToGlobal(start).toPoint();
    return !shouldBegin || shouldBegin(start, delta);
}

namespace {
int cancellingPresses = 0;
} // namespace

bool PanGesture::isCancellingPress()
{
    return cancellingPresses > 0;
}

void PanGesture::cancelPress()
{
    if (!m_pressTarget)
        return;
    // A release far outside the child ends its press without a click.
    const QPointF outside(-100000, -100000);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, m_pressTarget->mapToGlobal(outside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QPointer<QWidget> target = m_pressTarget;
    // Cleared before sending, with m_cancelling set: the release passes through this same filter,
    // which must let it reach the child instead of taking it for the end of the drag.
    m_pressTarget = nullptr;
    m_cancelling = true;
    ++cancellingPresses;
    QApplication::sendEvent(target, &release);
    --cancellingPresses;
    m_cancelling = false;
}

qint64 PanGesture::eventTime(const QMouseEvent *event) const
{
    return event->timestamp() != 0 ? qint64(event->timestamp()) : m_clock.elapsed();
}

void PanGesture::addSample(QPointF global, qint64 time)
{
    // With samples at 0, 50 and 100 ms, one at 140 drops the sample at 0, as the one at 50 is
    // already 90 ms old; 50, 100 and 140 stay.
    m_samples.push_back({global, time});
    // Samples older than the window are no longer needed, but the newest one before it anchors the measure.
    while (m_samples.size() > 2 && time - m_samples[1].time > kVelocityWindowMs)
        m_samples.erase(m_samples.begin());
}

QPointF PanGesture::windowVelocity(qint64 now) const
{
    if (m_samples.size() < 2)
        return {};
    const Sample &last = m_samples.back();
    if (now - last.time > kVelocityWindowMs)
        return {};
    // Of samples at 50, 100 and 140 ms, the first within 80 ms of the last is 100; 20 points moved
    // since then in 0.04 s give 500 points per second. If only the last one is that recent, its
    // predecessor is used.
    const Sample *first = &m_samples.front();
    for (const Sample &s : m_samples) {
        if (last.time - s.time <= kVelocityWindowMs) {
            first = &s;
            break;
        }
    }
    if (first == &last)
        first = &m_samples[m_samples.size() - 2];
    const double dt = std::max<qint64>(1, last.time - first->time) / 1000.0;
    return (last.global - first->global) / dt;
}

bool PanGesture::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    auto *me = static_cast<QMouseEvent *>(event);
    const QPointF global = me->globalPosition();

    if (type == QEvent::MouseButtonPress) {
        if (me->button() != Qt::LeftButton || !m_enabled || !m_view || !m_view->isVisible())
            return false;
        if (w != m_view && !m_view->isAncestorOf(w))
            return false;
        if (!m_view->rect().contains(m_view->mapFromGlobal(global).toPoint()))
            return false;
        // The same press reaches the filter again while it bubbles up to the parents.
        if (m_tracking && m_state == State::Possible && global == m_startGlobal && m_pressTarget &&
            m_pressTarget->isAncestorOf(w) == false && w->isAncestorOf(m_pressTarget))
            return false;
        m_tracking = true;
        m_state = State::Possible;
        m_startGlobal = m_lastGlobal = global;
        m_velocity = {};
        m_samples.clear();
        addSample(global, eventTime(me));
        m_pressTarget = w;
        m_swallowRelease = pressed && pressed(global);
        return m_swallowRelease;
    }
    if (!m_tracking || m_cancelling)
        return false;
    // The same event reaches the filter once per widget it is sent to; act on the first delivery only.
    if (m_state != State::Began && w != m_pressTarget)
        return false;

    if (type == QEvent::MouseMove) {
        const qint64 now = eventTime(me);
        addSample(global, now);
        m_velocity = windowVelocity(now);
        m_lastGlobal = global;
        const QPointF delta = global - m_startGlobal;
        if (m_state == State::Possible) {
            // A movement of (5, 8) is enough: one axis reaching the slop decides.
            if (std::abs(delta.x()) < kSlop && std::abs(delta.y()) < kSlop)
                return false;
            const QPointF start = m_view->mapFromGlobal(m_startGlobal);
            if (wouldBegin(start, delta)) {
                m_state = State::Began;
                cancelPress();
            } else {
                m_state = State::Failed;
                m_tracking = false;
                return false;
            }
        }
        // The move that starts the drag is reported too, with the whole way from the press.
        if (m_state == State::Began) {
            if (changed)
                changed(delta);
            return true;
        }
        return false;
    }

    // Release.
    const bool began = m_state == State::Began;
    m_tracking = false;
    m_state = State::Failed;
    m_pressTarget = nullptr;
    if (began) {
        m_velocity = windowVelocity(eventTime(me));
        if (ended)
            ended(global - m_startGlobal, m_velocity);
        return true;
    }
    // A swallowed press takes its release with it, once.
    return std::exchange(m_swallowRelease, false);
}
