/*
 * Keeps the outstanding request in m_running; page number and end flag change only when its page
 * arrives or on reset.
 */
#include "base/model/ListPaging.h"

PageRequest ListPaging::start(int page)
{
    m_running = PageRequest{page, m_generation};
    return *m_running;
}

PageRequest ListPaging::refresh()
{
    // Without this, two refreshes in a row would give equal requests.
    ++m_generation;
    return start(1);
}

std::optional<PageRequest> ListPaging::loadMore()
{
    if (m_running || m_noMore)
        return std::nullopt;
    return start(m_pageNo + 1);
}

ListPaging::Outcome ListPaging::accept(const PageRequest &request, std::optional<qsizetype> rowCount)
{
    if (!m_running || *m_running != request)
        return Outcome::stale;
    m_running.reset();
    if (!rowCount)
        return Outcome::failed;
    m_pageNo = request.page;
    // Under shortPage, a list of exactly 40 rows ends only with an empty page 3.
    m_noMore = m_endRule == EndRule::shortPage && *rowCount < kPageSize;
    return m_noMore ? Outcome::noMore : Outcome::more;
}

void ListPaging::reset()
{
    m_pageNo = 0;
    m_noMore = false;
    m_running.reset();
    ++m_generation;
}
