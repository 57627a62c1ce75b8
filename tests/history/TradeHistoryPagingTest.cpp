/*
 * Drives the paging model of the two history lists without network or widgets. Each script in the
 * table is played against a fresh TradeHistoryPaging: first and next hand out a request, which is
 * kept, and a later step passes that request back to accept together with rows or a failure.
 * Because replies name their request by number, a script can answer them late, twice or out of
 * order. After the last step the row count, page number and end flag of both tabs are compared.
 */
#include "class/trade/history/model/TradeHistoryPaging.h"

#include <gtest/gtest.h>

#include <vector>

// The history page's two lists, driven through request/reply scripts: each step starts a request or answers one
// of the requests started so far (by its number), and the tabs' final state is checked.
namespace {
using Tab = TradeHistoryTab;
using Outcome = TradeHistoryPaging::Outcome;

// One step of a script. Which fields matter depends on kind; the helper functions below fill in
// the right ones and leave the rest at their defaults.
struct Step
{
    enum Kind { first, next, reply, fail, reset } kind;
    Tab tab = Tab::cash;
    int request = -1;     // reply/fail: which request (in the order started)
    int rows = 0;         // reply: rows in the page
    int expectedPage = 0; // first/next: the page asked for
    Outcome expected = Outcome::more;
};
Step first(Tab t, int page = 1)
{
    return {Step::first, t, -1, 0, page};
}
Step next(Tab t, int page)
{
    return {Step::next, t, -1, 0, page};
}
// The tab given here is a filler: the runner never reads it for a reply, since the stored request
// carries its own tab.
Step reply(int request, int rows, Outcome o)
{
    return {Step::reply, Tab::cash, request, rows, 0, o};
}
// Uses the same numbering as reply. The expected outcome is stale instead of failed when a newer
// request has replaced this one.
Step fail(int request, Outcome o = Outcome::failed)
{
    return {Step::fail, Tab::cash, request, 0, 0, o};
}
Step resetAll()
{
    return {Step::reset};
}

// The expected end state of a tab. pageNo is the last page accepted, so it is 0 until a first page
// has arrived, even with a request under way.
struct TabState
{
    int rows;
    int pageNo;
    bool noMore;
};
struct Case
{
    const char *label;
    std::vector<Step> steps;
    TabState cash;
    TabState vouchers;
};

// Makes the rows of a reply with ids that tell where they came from: row 1 of page(2, 2) has
// dealId 2 * 1000 + 1 = 2001.
QList<ClosePositionModel> page(int request, int rows)
{
    QList<ClosePositionModel> out;
    for (int i = 0; i < rows; ++i) {
        ClosePositionModel m;
        m.dealId = request * 1000 + i;
        out.append(m);
    }
    return out;
}
} // namespace

TEST(TradeHistoryPaging, ScriptsOfRequestsAndReplies)
{
    // A page of 20 rows is full and promises more; fewer rows end the list. Request numbers count
    // first and next steps from 0 across both tabs. In the overtaking script request 0 is page 1,
    // request 1 is page 2 and request 2 is the refresh, so reply 1 is stale and the 3 rows of
    // reply 2 are all that remains.
    const Case cases[] = {
        {"full pages then a short one end the cash list",
         {first(Tab::cash), reply(0, 20, Outcome::more), next(Tab::cash, 2), reply(1, 20, Outcome::more),
          next(Tab::cash, 3), reply(2, 7, Outcome::noMore)},
         {47, 3, true},
         {0, 0, false}},
        {"a short vouchers page ends the vouchers list too",
         {first(Tab::vouchers), reply(0, 20, Outcome::more), next(Tab::vouchers, 2), reply(1, 5, Outcome::noMore)},
         {0, 0, false},
         {25, 2, true}},
        {"an empty vouchers page appends nothing and ends the list",
         {first(Tab::vouchers), reply(0, 20, Outcome::more), next(Tab::vouchers, 2), reply(1, 0, Outcome::noMore)},
         {0, 0, false},
         {20, 2, true}},
        {"a failed page keeps the page number, so the same page is asked again",
         {first(Tab::cash), reply(0, 20, Outcome::more), next(Tab::cash, 2), fail(1), next(Tab::cash, 2),
          reply(2, 20, Outcome::more)},
         {40, 2, false},
         {0, 0, false}},
        {"a failed first page keeps the rows shown",
         {first(Tab::cash), reply(0, 20, Outcome::more), first(Tab::cash), fail(1)},
         {20, 1, false},
         {0, 0, false}},
        {"a refresh overtaking a load-more drops the load-more's reply",
         {first(Tab::cash), reply(0, 20, Outcome::more), next(Tab::cash, 2), first(Tab::cash),
          reply(1, 20, Outcome::stale), reply(2, 3, Outcome::noMore)},
         {3, 1, true},
         {0, 0, false}},
        {"an older refresh's late reply is dropped, also when it failed",
         {first(Tab::cash), first(Tab::cash), reply(1, 4, Outcome::noMore), reply(0, 20, Outcome::stale),
          fail(0, Outcome::stale)},
         {4, 1, true},
         {0, 0, false}},
        {"each tab keeps its own page number",
         {first(Tab::cash), reply(0, 20, Outcome::more), next(Tab::cash, 2), reply(1, 20, Outcome::more),
          first(Tab::vouchers), reply(2, 20, Outcome::more), next(Tab::vouchers, 2), next(Tab::cash, 3)},
         {40, 2, false},
         {20, 1, false}},
        {"a reply for the other tab is not stale",
         {first(Tab::cash), first(Tab::vouchers), reply(0, 20, Outcome::more), reply(1, 2, Outcome::noMore)},
         {20, 1, false},
         {2, 1, true}},
        {"a full first page opens a finished list again",
         {first(Tab::vouchers), reply(0, 3, Outcome::noMore), first(Tab::vouchers), reply(1, 20, Outcome::more)},
         {0, 0, false},
         {20, 1, false}},
        {"a reset drops both lists and the replies still on their way",
         {first(Tab::cash), reply(0, 20, Outcome::more), first(Tab::vouchers), next(Tab::cash, 2), resetAll(),
          reply(1, 20, Outcome::stale), reply(2, 20, Outcome::stale), first(Tab::cash, 1)},
         {0, 0, false},
         {0, 0, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TradeHistoryPaging paging;
        std::vector<TradeHistoryPaging::Request> requests;
        for (const Step &s : c.steps) {
            switch (s.kind) {
            case Step::first:
            case Step::next: {
                const auto r = s.kind == Step::first ? paging.first(s.tab) : paging.next(s.tab);
                EXPECT_EQ(r.page, s.expectedPage);
                EXPECT_EQ(r.tab, s.tab);
                // Stored in the order started, so that a reply can find its request by index, also
                // after newer ones were started.
                requests.push_back(r);
                break;
            }
            case Step::reply:
                EXPECT_EQ(paging.accept(requests.at(std::size_t(s.request)), page(s.request, s.rows)), s.expected)
                    << "reply to request " << s.request;
                break;
            case Step::fail:
                // No rows at all stands for a failed request, as opposed to an empty list, which
                // is a successful last page.
                EXPECT_EQ(paging.accept(requests.at(std::size_t(s.request)), std::nullopt), s.expected)
                    << "failure of request " << s.request;
                break;
            case Step::reset:
                paging.reset();
                break;
            }
        }
        // Both tabs are checked in every script, which also shows that work on one leaves the
        // other alone.
        for (const auto &[tab, state] : {std::pair{Tab::cash, c.cash}, std::pair{Tab::vouchers, c.vouchers}}) {
            const char *name = tab == Tab::cash ? "cash" : "vouchers";
            EXPECT_EQ(paging.rows(tab).size(), state.rows) << name;
            EXPECT_EQ(paging.pageNo(tab), state.pageNo) << name;
            EXPECT_EQ(paging.hasNoMore(tab), state.noMore) << name;
        }
    }
}

TEST(TradeHistoryPaging, PagesAppendInOrderAndAFirstPageReplacesThem)
{
    TradeHistoryPaging paging;
    auto r0 = paging.first(Tab::cash);
    paging.accept(r0, page(1, 20));
    auto r1 = paging.next(Tab::cash);
    paging.accept(r1, page(2, 2));
    // 20 rows of page 1 plus 2 of page 2. Index 21 is then the second row of the later page, 2001.
    ASSERT_EQ(paging.rows(Tab::cash).size(), 22);
    EXPECT_EQ(paging.rows(Tab::cash).at(0).dealId, 1000);
    EXPECT_EQ(paging.rows(Tab::cash).at(21).dealId, 2001);
    auto r2 = paging.first(Tab::cash);
    paging.accept(r2, page(3, 1));
    // The refresh brings one row, and the 22 earlier ones are gone rather than kept behind it.
    ASSERT_EQ(paging.rows(Tab::cash).size(), 1);
    EXPECT_EQ(paging.rows(Tab::cash).at(0).dealId, 3000);
}
