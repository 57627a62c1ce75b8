/*
 * Sets list widgets side by side and shows one page at a time, moved by a horizontal drag or by
 * setCurrentIndex. Both end in place, which puts page i at i times the width minus the offset.
 * While a drag runs m_index stays on the page it started from.
 */
#include "base/view/paging/PagingListContainerView.h"

#include "base/gesture/PanGesture.h"

PagingListContainerView::PagingListContainerView(QWidget *parent)
    : QWidget(parent)
    , m_pan(new PanGesture(this))
{
    m_pan->setObjectName(QStringLiteral("listContainerPan"));
    // Refuses mostly vertical drags, and those pulling past the first or last page.
    m_pan->shouldBegin = [this](QPointF, QPointF d) {
        return count() > 1 && std::abs(d.x()) > std::abs(d.y()) && !(d.x() > 0 && m_index == 0) &&
               !(d.x() < 0 && m_index == count() - 1);
    };
    m_pan->changed = [this](QPointF t) {
        const double maxOffset = (count() - 1) * double(width());
        // With a width of 400 on page 1, a drag of 100 to the left gives offset 500.
        place(std::clamp(m_index * double(width()) - t.x(), 0.0, maxOffset));
    };
    m_pan->ended = [this](QPointF t, QPointF v) {
        int target = m_index;
        // A third of the width or a fast flick turns the page; anything less returns to the
        // current one.
        if (t.x() < -width() / 3.0 || v.x() < -500)
            target = m_index + 1;
        else if (t.x() > width() / 3.0 || v.x() > 500)
            target = m_index - 1;
        setCurrentIndex(std::clamp(target, 0, std::max(0, count() - 1)), true);
    };
}

void PagingListContainerView::setLists(const std::vector<QWidget *> &lists)
{
    for (const auto &l : m_lists) {
        // Lists no longer used are only hidden and keep this view as their parent.
        if (l && std::find(lists.begin(), lists.end(), l.data()) == lists.end())
            l->hide();
    }
    m_lists.assign(lists.begin(), lists.end());
    for (QWidget *l : lists) {
        l->setParent(this);
        l->show();
    }
    // The current page survives a change of lists where possible, and no pageChanged is sent if it
    // moves.
    m_index = std::clamp(m_index, 0, std::max(0, count() - 1));
    place(m_index * double(width()));
    Q_EMIT listsChanged();
}

void PagingListContainerView::setCurrentIndex(int index, bool, bool notify)
{
    if (index < 0 || index >= count())
        return;
    const bool changed = index != m_index;
    m_index = index;
    // Done even for an unchanged index, to bring a short drag back into line.
    place(index * double(width()));
    if (changed && notify)
        Q_EMIT pageChanged(index);
}

void PagingListContainerView::place(double offsetX)
{
    m_offset = offsetX;
    for (int i = 0; i < count(); ++i) {
        if (m_lists[i])
            m_lists[i]->setGeometry(qRound(i * double(width()) - offsetX), 0, width(), height());
    }
}

void PagingListContainerView::resizeEvent(QResizeEvent *)
{
    // Computed from the index, as the stored offset belongs to the old width.
    place(m_index * double(width()));
}
