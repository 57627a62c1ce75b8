#pragma once

#include "ClosePositionModel.h"

#include <QList>

#include <array>
#include <optional>

// The two lists of the history page.
enum class TradeHistoryTab { cash, vouchers };

// The paging of the history page's two lists. Each tab keeps its own rows, its own page number and its own
// newest request: a reply for an older request of that tab (a refresh overtaking a load-more, a reset for another
// user) is dropped, a failed page leaves the page number where it was, and a short page ends the list for either
// tab.
class TradeHistoryPaging
{
public:
    static constexpr int kPageSize = 20;

    struct Request
    {
        TradeHistoryTab tab = TradeHistoryTab::cash;
        int page = 1;
        quint64 token = 0;
    };
    enum class Outcome {
        stale,  // an older request's reply: nothing changed
        failed, // no page arrived: rows and page number kept
        more,   // a full page: more may follow
        noMore, // a short page: the list is complete
    };

    // A new request of page 1, or of the page after the last one loaded. It supersedes the tab's earlier ones.
    Request first(TradeHistoryTab tab);
    Request next(TradeHistoryTab tab);
    // The reply of a request; nothing (no list) for any failure.
    Outcome accept(const Request &request, const std::optional<QList<ClosePositionModel>> &page);
    // Forgets both lists and every running request (another user or account).
    void reset();

    const QList<ClosePositionModel> &rows(TradeHistoryTab tab) const { return state(tab).rows; }
    // The last page that arrived (0 before the first).
    int pageNo(TradeHistoryTab tab) const { return state(tab).pageNo; }
    bool hasNoMore(TradeHistoryTab tab) const { return state(tab).noMore; }
    bool isLoading(TradeHistoryTab tab) const { return state(tab).running.has_value(); }

private:
    struct State
    {
        QList<ClosePositionModel> rows;
        int pageNo = 0;
        bool noMore = false;
        std::optional<Request> running;
    };
    State &state(TradeHistoryTab tab) { return m_states[tab == TradeHistoryTab::cash ? 0 : 1]; }
    const State &state(TradeHistoryTab tab) const { return m_states[tab == TradeHistoryTab::cash ? 0 : 1]; }
    Request start(TradeHistoryTab tab, int page);

    std::array<State, 2> m_states;
    quint64 m_nextToken = 1;
};
