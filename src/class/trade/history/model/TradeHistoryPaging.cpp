/*
 * Gives each page request a token and lets a reply change a tab's rows only while that tab still
 * waits for the same token, so accept() has an effect only after first() or next().
 */
#include "TradeHistoryPaging.h"

TradeHistoryPaging::Request TradeHistoryPaging::start(TradeHistoryTab tab, int page)
{
    // Both tabs draw on one counter and reset() does not rewind it, so a reply from before a reset
    // matches no later request.
    Request request{tab, page, m_nextToken++};
    state(tab).running = request;
    return request;
}

TradeHistoryPaging::Request TradeHistoryPaging::first(TradeHistoryTab tab)
{
    return start(tab, 1);
}

TradeHistoryPaging::Request TradeHistoryPaging::next(TradeHistoryTab tab)
{
    return start(tab, state(tab).pageNo + 1);
}

TradeHistoryPaging::Outcome TradeHistoryPaging::accept(const Request &request,
                                                       const std::optional<QList<ClosePositionModel>> &page)
{
    State &s = state(request.tab);
    if (!s.running || s.running->token != request.token)
        return Outcome::stale;
    // Cleared before the failure check, so a failed page also ends the loading state and next()
    // asks for the same page again.
    s.running.reset();
    if (!page)
        return Outcome::failed;
    if (request.page == 1)
        s.rows = *page;
    else
        s.rows.append(*page);
    s.pageNo = request.page;
    s.noMore = page->size() < kPageSize;
    return s.noMore ? Outcome::noMore : Outcome::more;
}

void TradeHistoryPaging::reset()
{
    m_states = {};
}
