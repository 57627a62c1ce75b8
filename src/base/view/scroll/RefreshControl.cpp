/*
 * Runs the pull-down header and the load-more footer of a scroll view as small state machines. A
 * drag on the scroll view or a caller starts one with beginRefreshing, which enters Refreshing and
 * then calls the action; the helpers at the bottom end it once the data is there. State changes go
 * through setState, which adjusts the scroll view's inset, then the look, then tells listeners.
 * The controls are children of the scroll view, which places them, and they change its inset and
 * offset in turn.
 */
#include "base/view/scroll/RefreshControl.h"

#include "base/model/ListPaging.h"
#include "base/view/ActivityIndicatorView.h"
#include "base/view/scroll/ScrollView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

RefreshControl::RefreshControl(ScrollView *scrollView)
    : QWidget(scrollView)
    , m_scroll(scrollView)
    , m_indicator(new ActivityIndicatorView(this))
    , m_label(new QLabel(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setFont(Fonts::system(13));
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, Palette::subText());
    m_label->setPalette(pal);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->resize(0, 0); // sized by layoutContent; a label shown unsized would measure itself
    m_indicator->hide();
}

void RefreshControl::setState(State s)
{
    if (m_state == s)
        return;
    // The inset changes just on entering or leaving Refreshing, so what was added is taken away
    // once: a top inset of 10 becomes 64 and then 10 again. m_state is already new by then,
    // because setContentInset lays the controls out again and may emit scroll signals whose
    // listeners read it.
    const bool wasRefreshing = m_state == State::Refreshing;
    m_state = s;
    if (wasRefreshing != (s == State::Refreshing))
        insetForRefreshing(s == State::Refreshing);
    applyState();
    Q_EMIT stateChanged(s);
}

void RefreshControl::resizeEvent(QResizeEvent *)
{
    layoutContent();
}

// A control that waited out of view gets its layout when it is scrolled in.
void RefreshControl::moveEvent(QMoveEvent *)
{
    if (m_layoutWaits)
        layoutContent();
}

void RefreshControl::layoutContent()
{
    m_layoutWaits = m_label->text().isEmpty() || !geometry().intersects(m_scroll->rect());
    if (m_layoutWaits)
        return;
    m_label->adjustSize();
    // Laid out again on every resize: the control is created before its list has its final width.
    const bool spinning = m_state == State::Refreshing;
    // Room of 28 is kept for the spinner. With a width of 320 and a label of 92 the total is 120,
    // so the spinner starts at 100 and the label at 128.
    const int total = m_label->width() + (spinning ? 28 : 0);
    const int x = std::max(0, (width() - total) / 2);
    m_indicator->move(x, (kHeight - 20) / 2);
    m_label->move(x + (spinning ? 28 : 0), (kHeight - m_label->height()) / 2);
}

void RefreshControl::beginRefreshing()
{
    if (m_state == State::Refreshing)
        return;
    // State first, so that an action which finishes at once can already end the refresh.
    setState(State::Refreshing);
    if (action) {
        // Run from a copy: the action may replace or clear the member while it runs.
        auto run = action;
        run();
    }
}

void RefreshControl::endRefreshing()
{
    if (m_state == State::Refreshing || m_state == State::Pulling)
        setState(State::Idle);
}

RefreshHeader::RefreshHeader(ScrollView *scrollView, std::function<void()> a)
    : RefreshControl(scrollView)
{
    setObjectName(QStringLiteral("refreshHeader"));
    action = std::move(a);
    m_indicator->setGeometry(0, 0, 20, 20);
    scrollView->setRefreshHeader(this); // placed first: at rest above the list, it measures nothing
    applyState();
}

void RefreshHeader::applyState()
{
    if (m_state == State::Refreshing) {
        m_label->setText(localized(QStringLiteral("Refresh_Header_Refreshing")));
        m_indicator->startAnimating();
    } else {
        m_indicator->stopAnimating();
        m_label->setText(localized(m_state == State::Pulling ? QStringLiteral("Refresh_Header_Release")
                                                             : QStringLiteral("Refresh_Header_Pull")));
    }
    layoutContent();
}

void RefreshHeader::insetForRefreshing(bool on)
{
    QMarginsF inset = m_scroll->contentInset();
    inset.setTop(inset.top() + (on ? kHeight : -kHeight));
    m_scroll->setContentInset(inset);
    // A list under the finger or coasting keeps its motion: only the room for the band changes.
    if (m_scroll->isDragging() || m_scroll->isDecelerating())
        return;
    if (on) {
        // With no other inset, a list at offset 0 stays there when the room is added, the band
        // still hidden above it; this scrolls it to -54.
        m_scroll->setContentOffset(QPointF(0, m_scroll->minOffsetY()), true);
        return;
    }
    // A reply that comes before the reveal animation ends must not leave the band shown: stop it and go back to
    // the resting offset.
    const double y = std::clamp(m_scroll->contentOffset().y(), m_scroll->minOffsetY(), m_scroll->maxOffsetY());
    m_scroll->setContentOffset(QPointF(m_scroll->contentOffset().x(), y), true);
}

RefreshFooter::RefreshFooter(ScrollView *scrollView, std::function<void()> a)
    : RefreshControl(scrollView)
{
    setObjectName(QStringLiteral("refreshFooter"));
    action = std::move(a);
    scrollView->setRefreshFooter(this);
    applyState();
}

void RefreshFooter::endRefreshingWithNoMoreData()
{
    setState(State::NoMoreData);
}

void RefreshFooter::resetNoMoreData()
{
    if (m_state == State::NoMoreData)
        setState(State::Idle);
}

void RefreshFooter::applyState()
{
    if (m_state == State::Refreshing) {
        m_indicator->startAnimating();
        m_label->setText(localized(QStringLiteral("Refresh_Footer_Loading")));
    } else {
        m_indicator->stopAnimating();
        m_label->setText(m_state == State::Pulling ? localized(QStringLiteral("Refresh_Footer_Release")) : QString());
    }
    layoutContent();
}

// No scroll follows as in the header: setContentInset clamps the offset, so the content moves only
// if it now lies outside the range.
void RefreshFooter::insetForRefreshing(bool on)
{
    QMarginsF inset = m_scroll->contentInset();
    inset.setBottom(inset.bottom() + (on ? kHeight : -kHeight));
    m_scroll->setContentInset(inset);
}

void addHeaderRefresh(ScrollView *scrollView, std::function<void()> action)
{
    if (!scrollView || scrollView->refreshHeader())
        return;
    // The pointer is not kept here: the scroll view owns the control as its parent, and the
    // constructor registers it there.
    new RefreshHeader(scrollView, std::move(action));
}

void addFooterRefresh(ScrollView *scrollView, std::function<void()> action)
{
    if (!scrollView || scrollView->refreshFooter())
        return;
    new RefreshFooter(scrollView, std::move(action));
}

void beginHeaderRefreshing(ScrollView *scrollView)
{
    if (!scrollView)
        return;
    // This ends the footer's state and inset; a load its action has started is not stopped here.
    if (auto *footer = scrollView->refreshFooter(); footer && footer->isRefreshing())
        footer->endRefreshing();
    if (auto *header = scrollView->refreshHeader(); header && !header->isRefreshing())
        header->beginRefreshing();
}

void endRefreshing(ScrollView *scrollView)
{
    if (!scrollView)
        return;
    if (auto *header = scrollView->refreshHeader(); header && header->isRefreshing())
        header->endRefreshing();
    if (auto *footer = scrollView->refreshFooter(); footer && footer->isRefreshing())
        footer->endRefreshing();
}

void endPagingControls(ScrollView *scrollView, const ListPaging &paging)
{
    if (!scrollView)
        return;
    // A header in Pulling is left alone, as endRefreshing would set it to Idle under the finger.
    if (auto *header = scrollView->refreshHeader(); header && header->isRefreshing())
        header->endRefreshing();
    RefreshFooter *footer = scrollView->refreshFooter();
    if (!footer)
        return;
    // A reload can make further pages available again: a footer left in NoMoreData then returns to
    // Idle, and pulls load once more.
    if (paging.hasNoMore())
        footer->endRefreshingWithNoMoreData();
    else if (footer->isRefreshing())
        footer->endRefreshing();
    else
        footer->resetNoMoreData();
}
