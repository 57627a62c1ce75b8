#include "DragScroll.h"

#include "pages/widget/Flick.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace lumen {

namespace {
QList<QPointer<DragScroll>> &installed()
{
    static QList<QPointer<DragScroll>> all;
    return all;
}
} // namespace

DragScroll *DragScroll::install(QAbstractScrollArea *area)
{
    if (auto *existing = area->findChild<DragScroll *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new DragScroll(area);
}

DragScroll::DragScroll(QAbstractScrollArea *area)
    : QObject(area)
    , m_area(area)
    , m_flick(new Flick(this))
{
    m_flick->step = [this](double travelled) {
        if (!m_area || !m_area->viewport()->isVisible())
            return false;
        QScrollBar *bar = m_area->verticalScrollBar();
        const int wanted = m_coastFrom - int(std::lround(travelled));
        bar->setValue(std::clamp(wanted, bar->minimum(), bar->maximum()));
        return bar->value() == wanted;
    };
    installed().removeAll(nullptr);
    installed().append(this);
    qApp->installEventFilter(this);
}

DragScroll::~DragScroll()
{
    installed().removeAll(this);
    if (qApp)
        qApp->removeEventFilter(this);
}

bool DragScroll::owns(QWidget *widget) const
{
    QWidget *viewport = m_area ? m_area->viewport() : nullptr;
    if (!viewport || !viewport->isVisible() || (widget != viewport && !viewport->isAncestorOf(widget)))
        return false;
    // A scroll area nested in this one takes the drags that start on it.
    for (const QPointer<DragScroll> &other : installed()) {
        if (!other || other == this || !other->m_area)
            continue;
        QWidget *inner = other->m_area->viewport();
        if (inner && inner->isVisible() && viewport->isAncestorOf(inner) &&
            (widget == inner || inner->isAncestorOf(widget)))
            return false;
    }
    return true;
}

bool DragScroll::isCoasting() const
{
    return m_flick->isRunning();
}

void DragScroll::cancelPress()
{
    if (!m_pressTarget)
        return;
    // A release far outside the pressed widget ends its press without a click.
    const QPointF outside(-100000, -100000);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, m_pressTarget->mapToGlobal(outside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QPointer<QWidget> target = m_pressTarget;
    m_pressTarget = nullptr;
    m_cancelling = true;
    QApplication::sendEvent(target, &release);
    m_cancelling = false;
}

void DragScroll::begin()
{
    m_dragging = true;
    cancelPress();
}

int DragScroll::follow(int dy)
{
    QScrollBar *bar = m_area->verticalScrollBar();
    const int wanted = m_startValue - dy;
    bar->setValue(std::clamp(wanted, bar->minimum(), bar->maximum()));
    if (wanted < bar->minimum())
        return bar->minimum() - wanted;
    if (wanted > bar->maximum())
        return bar->maximum() - wanted;
    return 0;
}

bool DragScroll::eventFilter(QObject *watched, QEvent *event)
{
    // The area is looked at only for the mouse: the filter also sees the events of the area's own destruction, when
    // it is no longer a scroll area.
    const auto type = event->type();
    if (m_cancelling ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) ||
        !m_area)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const int y = qRound(mouse->globalPosition().y());

    if (type == QEvent::MouseButtonPress) {
        // The same press reaches the filter again on its way up to the parents: the first delivery counts.
        if (mouse->button() != Qt::LeftButton || (m_tracking && m_pressTarget && widget->isAncestorOf(m_pressTarget)))
            return false;
        if (!owns(widget))
            return false;
        m_tracking = true;
        m_dragging = false;
        m_startY = y;
        m_flick->press(mouse->timestamp(), mouse->globalPosition().y());
        // A touch on coasting content stops it where it is, as on a phone, and taps nothing.
        m_stopPress = m_flick->isRunning();
        m_flick->stop();
        m_startValue = m_area->verticalScrollBar()->value();
        m_pressTarget = m_stopPress ? nullptr : widget;
        return m_stopPress;
    }
    if (!m_tracking)
        return false;
    // The moves of the drag, whichever widget of the list they reach (the content moves under the finger).
    if (!m_dragging && widget != m_pressTarget && !owns(widget))
        return false;
    const int dy = y - m_startY;
    if (type == QEvent::MouseMove) {
        m_flick->move(mouse->timestamp(), mouse->globalPosition().y());
        if (!m_dragging && std::abs(dy) < slop)
            return m_stopPress;
        if (!m_dragging)
            begin();
        const int pulled = follow(dy);
        if (moved)
            moved(pulled);
        return true;
    }
    // Release: where the finger is let go counts, also when no move was reported on the way.
    m_tracking = false;
    m_pressTarget = nullptr;
    const bool stopPress = std::exchange(m_stopPress, false);
    if (!m_dragging && std::abs(dy) < slop)
        return stopPress;
    if (!m_dragging)
        begin();
    const int pulled = follow(dy);
    m_dragging = false;
    if (released)
        released(pulled);
    // Let go while moving inside the content, it coasts on; pulled past an end it stays for the pull to act.
    if (pulled == 0 && m_area) {
        m_coastFrom = m_area->verticalScrollBar()->value();
        m_flick->start(m_flick->releaseSpeed(mouse->timestamp(), mouse->globalPosition().y()));
    }
    return true;
}

} // namespace lumen
