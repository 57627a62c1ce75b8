/*
 * Shares one stream of scrolling between this outer view and the inner lists. reloadData takes the
 * views from the delegate and hooks each list's scroll and release callbacks, and layoutParts
 * stacks the parts. After that listDidScroll splits a drag between the outer offset and the list's
 * own, and listReleased does the same with the speed of a flick. Both choose by where the outer
 * offset stands between 0 and pinOffset.
 */
#include "base/view/paging/PagingView.h"

#include "base/gesture/PanGesture.h"

PagingView::PagingView(PagingViewDelegate *delegate, Kind kind, QWidget *parent)
    : ScrollView(parent)
    , m_delegate(delegate)
    , m_kind(kind)
    , m_container(new PagingListContainerView(contentView()))
{
    setObjectName(QStringLiteral("pagingView"));
    // The main list moves only for drags that start above the lists; the lists hand their scrolling over.
    auto base = panGesture()->shouldBegin;
    // The earlier rule is copied before it is replaced, so a drag that starts outside the
    // container still has to pass it.
    panGesture()->shouldBegin = [this, base](QPointF start, QPointF d) {
        const QPoint inContainer = m_container->mapFrom(this, start.toPoint());
        if (m_container->rect().contains(inContainer))
            return false;
        return base(start, d);
    };
    connect(this, &ScrollView::didScroll, this, [this] {
        if (m_delegate && m_kind == Kind::Normal)
            m_delegate->mainTableViewDidScroll(this);
    });
}

double PagingView::pinOffset() const
{
    // A header 200 high with a vertical offset of 44 gives 156: scrolled that far, the bar rests
    // 44 below the top.
    return m_delegate ? m_delegate->tableHeaderViewHeight() - pinSectionHeaderVerticalOffset : 0;
}

void PagingView::reloadData()
{
    if (!m_delegate)
        return;
    m_header = m_delegate->tableHeaderView();
    m_pin = m_delegate->viewForPinSectionHeader();
    for (QWidget *w : {m_header.data(), m_pin.data()}) {
        if (w) {
            w->setParent(contentView());
            w->show();
        }
    }
    std::vector<QWidget *> lists;
    for (int i = 0; i < m_delegate->numberOfLists(); ++i) {
        PagingViewListViewDelegate *list = m_delegate->listAt(i);
        // A null list takes no page, so the pages after it sit one index lower than in the
        // delegate.
        if (!list)
            continue;
        lists.push_back(list->listView());
        list->listViewDidScrollCallback([this](ScrollView *sv) { listDidScroll(sv); });
        if (ScrollView *sv = list->listScrollView()) {
            sv->setShowsVerticalScrollIndicator(automaticallyDisplayListVerticalScrollIndicator);
            sv->setRubberBandEnabled(false);
            // The list's release is decided here instead of by the list alone. If this view is
            // gone by then, the list simply flings itself.
            sv->releaseFling = [self = QPointer<PagingView>(this), sv](double velocity) {
                if (self)
                    self->listReleased(sv, velocity);
                else
                    sv->fling(velocity);
            };
        }
    }
    m_container->setLists(lists);
    if (defaultSelectedIndex > 0 && defaultSelectedIndex < m_container->count())
        m_container->setCurrentIndex(defaultSelectedIndex, false, false);
    layoutParts();
}

void PagingView::layoutParts()
{
    const int w = width();
    const int headerH = m_delegate ? m_delegate->tableHeaderViewHeight() : 0;
    const int pinH = m_delegate ? m_delegate->heightForPinSectionHeader() : 0;
    if (m_header)
        m_header->setGeometry(0, 0, w, headerH);
    if (m_pin)
        m_pin->setGeometry(0, headerH, w, pinH);
    // Sized so that the outer view can scroll exactly to pinOffset. Height 800, header 200, bar 50
    // and offset 44 give lists of 706 and content of 956, and 956 - 800 is 156.
    const int listH = std::max(0, height() - pinH - pinSectionHeaderVerticalOffset);
    m_container->setGeometry(0, headerH + pinH, w, listH);
    setContentSize(QSizeF(w, headerH + pinH + listH));
}

void PagingView::resizeEvent(QResizeEvent *e)
{
    ScrollView::resizeEvent(e);
    layoutParts();
}

void PagingView::listDidScroll(ScrollView *list)
{
    if (m_syncing || !list)
        return;
    // Keeps the offset changes below from entering this method again.
    m_syncing = true;
    const double y = list->contentOffset().y();
    const double top = list->minOffsetY();
    const double main = contentOffset().y();
    const double pin = pinOffset();
    if (y > top && main < pin) {
        // Scrolling up while the header still shows: the header goes first.
        const double take = std::min(y - top, pin - main);
        // With main at 100, pin at 156 and the list at 80 over a top of 0, 56 moves across: main
        // reaches 156 and the list drops back to 24.
        setContentOffset(QPointF(0, main + take));
        list->setContentOffset(QPointF(0, y - take));
        list->shiftDragOrigin(-take);
    } else if (y < top && main > 0) {
        // Pulling down with the header scrolled away: the header comes back first.
        const double take = std::min(top - y, main);
        setContentOffset(QPointF(0, main - take));
        list->setContentOffset(QPointF(0, y + take));
        list->shiftDragOrigin(take);
    } else if (y < top && m_kind == Kind::Normal && !list->refreshHeader()) {
        // The header is fully back here, so the pull has nothing left to move.
        list->setContentOffset(QPointF(0, top));
    }
    m_syncing = false;
}

void PagingView::listReleased(ScrollView *list, double velocity)
{
    const double main = contentOffset().y();
    if (velocity > 0 && main < pinOffset()) {
        // Flicked up while the header shows: the header goes first, and the list coasts on with the speed left.
        fling(velocity, [list = QPointer<ScrollView>(list)](double left) {
            if (list)
                list->fling(left);
        });
    } else if (velocity < 0 && main > 0 && list->contentOffset().y() <= list->minOffsetY()) {
        // The list already rests at its top, so the whole speed goes to the header.
        fling(velocity);
    } else {
        // Flicked down, the list coasts to its top and the header comes back with the speed left.
        list->fling(velocity, [self = QPointer<PagingView>(this)](double left) {
            if (self && left < 0 && self->contentOffset().y() > 0)
                self->fling(left);
        });
    }
}
