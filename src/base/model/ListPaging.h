#pragma once

#include "network/ResponseTypes.h"

#include <QList>
#include <QtGlobal>

#include <algorithm>

#include <optional>

// One request of a paged list: the page it asks for and the generation of the list it fills. A refresh or a reset
// starts a new generation, so a reply that was on its way before it belongs to nothing any more.
struct PageRequest
{
    int page = 1;
    quint64 generation = 0;
    friend bool operator==(const PageRequest &, const PageRequest &) = default;
};

// The paging rule of every paged list: pages of kPageSize rows numbered from 1. At most one request runs; a refresh
// replaces it, a load-more waits for it. A reply of an older request is stale and changes nothing; a failed page
// keeps the page number where it was (the next load-more asks for the same page again) and the rows shown; a short
// page ends the list, and only a full page 1 opens it again. A list whose server gives no end keeps asking.
class ListPaging
{
public:
    static constexpr int kPageSize = 20;

    enum class EndRule {
        shortPage, // a page of fewer than kPageSize rows ends the list
        never,     // no end-of-list state: every load-more asks for the next page, a page past the last adds nothing
    };

    explicit ListPaging(EndRule endRule = EndRule::shortPage)
        : m_endRule(endRule)
    {}
    void setEndRule(EndRule endRule) { m_endRule = endRule; }

    enum class Outcome {
        stale,  // the reply of a request that a refresh or a reset replaced: drop it, the newer one ends the controls
        failed, // no page arrived: rows, page number and the list's end stay as they were
        more,   // a full page arrived: more may follow
        noMore, // a short (or empty) page arrived: the list is complete
    };
    // A page arrived: page 1 replaces the rows, a later page is appended to them.
    static bool arrived(Outcome outcome) { return outcome == Outcome::more || outcome == Outcome::noMore; }

    // Page 1 in a new generation.
    PageRequest refresh();
    // The page after the last one that arrived; none while a request runs (its reply ends the controls) or once the
    // list is complete.
    std::optional<PageRequest> loadMore();
    // The reply of a request: how many rows arrived, or none when the page did not arrive.
    Outcome accept(const PageRequest &request, std::optional<qsizetype> rowCount);
    template <class Row> Outcome accept(const PageRequest &request, const std::optional<QList<Row>> &page)
    {
        return accept(request, page ? std::optional<qsizetype>(page->size()) : std::nullopt);
    }
    // Forgets the pages and every running request (another user, account, tab or filter).
    void reset();

    // The last page that arrived, 0 before the first.
    int pageNo() const { return m_pageNo; }
    // The page asked for last; after a failure the page shown last. 1 before any request.
    int requestedPage() const { return m_running ? m_running->page : std::max(m_pageNo, 1); }
    bool hasNoMore() const { return m_noMore; }
    bool isLoading() const { return m_running.has_value(); }

private:
    PageRequest start(int page);

    EndRule m_endRule = EndRule::shortPage;
    int m_pageNo = 0;
    bool m_noMore = false;
    std::optional<PageRequest> m_running;
    quint64 m_generation = 0;
};

// A paged list that keeps its own rows.
template <class Row> class PagedList
{
public:
    ListPaging paging;

    const QList<Row> &rows() const { return m_rows; }
    ListPaging::Outcome accept(const PageRequest &request, const std::optional<QList<Row>> &page)
    {
        const ListPaging::Outcome outcome = paging.accept(request, page);
        if (ListPaging::arrived(outcome)) {
            if (request.page == 1)
                m_rows = *page;
            else
                m_rows.append(*page);
        }
        return outcome;
    }
    void reset()
    {
        paging.reset();
        m_rows.clear();
    }

private:
    QList<Row> m_rows;
};

// The page a list reply brought: its rows for code 200 (a reply without data is an empty page), none for a failure.
template <class M> std::optional<QList<M>> pageRows(const ResponseData<M> &data, qint64 code)
{
    using Kind = typename ResponseData<M>::Kind;
    if (code != CommonResponse::SuccessCode || (data.kind != Kind::List && data.kind != Kind::Envelope))
        return std::nullopt;
    return data.list;
}
