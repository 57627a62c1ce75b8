/*
 * Plays scripted sequences of requests and replies against a PagedList<int>, with no widgets or
 * event loop. A script keeps the requests it was given in a vector, so a later step can answer
 * them late, twice or out of order by index. The page asked for is checked at a load-more, the
 * outcome at a reply or failure, and the row count and paging state once the script is over. The
 * second test looks at the row values, which the scripts merely count.
 */
#include "base/model/ListPaging.h"

#include <gtest/gtest.h>

#include <vector>

// The paging rule driven through request/reply scripts: each step starts a request or answers one of the requests
// started so far (by its number), and the list's final state is checked.
namespace {
using Outcome = ListPaging::Outcome;

// One line of a script. Which fields count depends on the kind; the helpers below fill the rest
// with neutral values.
struct Step
{
    enum Kind { refresh, more, reply, fail, reset } kind;
    // Counting starts at 0 and a refused load-more takes no number, so in the first script
    // reply(2, 7, ...) answers more(3).
    int request = -1;     // reply/fail: which request (in the order started)
    int rows = 0;         // reply: rows in the page
    int expectedPage = 0; // refresh/more: the page asked for; 0: no request may start
    Outcome expected = Outcome::more;
};
Step refresh()
{
    return {Step::refresh, -1, 0, 1};
}
// The page must not be 0, because the runner takes an expected page of 0 as a refusal.
Step more(int page)
{
    return {Step::more, -1, 0, page};
}
// Shares its kind with more(); the expected page of 0 alone tells the runner that no request may
// come back.
Step moreRefused()
{
    return {Step::more, -1, 0, 0};
}
Step reply(int request, int rows, Outcome o)
{
    return {Step::reply, request, rows, 0, o};
}
// The outcome is given when the failed request has already been overtaken: fail(0, Outcome::stale)
// must count as stale, not as a failure.
Step fail(int request, Outcome o = Outcome::failed)
{
    return {Step::fail, request, 0, 0, o};
}
Step resetAll()
{
    return {Step::reset};
}

// The numbers describe the list after the last step. While a load-more is open, requestedPage runs
// ahead of pageNo (3 against 2 in the script where one load-more blocks another); a failure brings
// it back to the page shown.
struct Case
{
    const char *label;
    std::vector<Step> steps;
    int rows;
    int pageNo;
    bool noMore;
    int requestedPage;
    // With shortPage, the scripts' pages of 20 keep the list open and those of 7, 5, 4, 3 or 0
    // rows end it; with never, 4 rows and even 0 rows leave it open.
    ListPaging::EndRule endRule = ListPaging::EndRule::shortPage;
};

// The value tells where a row came from: request 2, row 1 gives 2001. Values of different requests
// stay distinct below 1000 rows.
QList<int> page(int request, int rows)
{
    QList<int> out;
    for (int i = 0; i < rows; ++i)
        out.append(request * 1000 + i);
    return out;
}
} // namespace

TEST(ListPagingRule, ScriptsOfRequestsAndReplies)
{
    // The row count is the sum of the pages accepted since the last first page: 20 + 20 + 7 = 47
    // in the first script. Where a refresh overtakes a load-more, the refresh's 3 rows are all
    // that remain, as the late 20 are dropped.
    const Case cases[] = {
        {"full pages then a short one end the list",
         {refresh(), reply(0, 20, Outcome::more), more(2), reply(1, 20, Outcome::more), more(3),
          reply(2, 7, Outcome::noMore), moreRefused()},
         47,
         3,
         true,
         3},
        {"an empty first page ends the list at once",
         {refresh(), reply(0, 0, Outcome::noMore), moreRefused()},
         0,
         1,
         true,
         1},
        {"a failed first page keeps the rows shown",
         {refresh(), reply(0, 20, Outcome::more), refresh(), fail(1)},
         20,
         1,
         false,
         1},
        {"a failed first load leaves nothing, and the next pull asks for page 1",
         {refresh(), fail(0), more(1)},
         0,
         0,
         false,
         1},
        {"a failed page 3 goes back to page 2, and the same page is asked again",
         {refresh(), reply(0, 20, Outcome::more), more(2), reply(1, 20, Outcome::more), more(3), fail(2), more(3),
          reply(3, 20, Outcome::more)},
         60,
         3,
         false,
         3},
        {"after a failed page 3 the list shows page 2",
         {refresh(), reply(0, 20, Outcome::more), more(2), reply(1, 20, Outcome::more), more(3), fail(2)},
         40,
         2,
         false,
         2},
        {"a refresh overtaking a load-more drops the load-more's reply",
         {refresh(), reply(0, 20, Outcome::more), more(2), refresh(), reply(1, 20, Outcome::stale),
          reply(2, 3, Outcome::noMore)},
         3,
         1,
         true,
         1},
        {"an older refresh's late reply is dropped, also when it failed",
         {refresh(), refresh(), reply(1, 4, Outcome::noMore), reply(0, 20, Outcome::stale), fail(0, Outcome::stale)},
         4,
         1,
         true,
         1},
        {"a reply that comes twice counts once",
         {refresh(), reply(0, 20, Outcome::more), reply(0, 20, Outcome::stale)},
         20,
         1,
         false,
         1},
        {"a load-more while the first page is on its way asks nothing",
         {refresh(), moreRefused(), reply(0, 20, Outcome::more)},
         20,
         1,
         false,
         1},
        {"a load-more while another runs asks nothing",
         {refresh(), reply(0, 20, Outcome::more), more(2), moreRefused(), reply(1, 20, Outcome::more), more(3)},
         40,
         2,
         false,
         3},
        {"a full first page after the end opens the list again",
         {refresh(), reply(0, 20, Outcome::more), more(2), reply(1, 3, Outcome::noMore), refresh(),
          reply(2, 20, Outcome::more), more(2)},
         20,
         1,
         false,
         2},
        {"a short first page after the end keeps it ended",
         {refresh(), reply(0, 3, Outcome::noMore), refresh(), reply(1, 5, Outcome::noMore), moreRefused()},
         5,
         1,
         true,
         1},
        {"a failed pull after the end keeps the rows and the end",
         {refresh(), reply(0, 20, Outcome::more), more(2), reply(1, 5, Outcome::noMore), refresh(), fail(2),
          moreRefused()},
         25,
         2,
         true,
         2},
        {"a reset drops the rows and the replies still on their way",
         {refresh(), reply(0, 20, Outcome::more), more(2), resetAll(), reply(1, 20, Outcome::stale), refresh()},
         0,
         0,
         false,
         1},
        {"without an end rule a short page asks on, and a page past the last adds nothing",
         {refresh(), reply(0, 20, Outcome::more), more(2), reply(1, 4, Outcome::more), more(3),
          reply(2, 0, Outcome::more), more(4)},
         24,
         3,
         false,
         4,
         ListPaging::EndRule::never},
    };
    for (const Case &c : cases) {
        // All scripts run through the same checks below, so a failure message needs the label to
        // show which script it belongs to.
        SCOPED_TRACE(c.label);
        PagedList<int> list;
        list.paging.setEndRule(c.endRule);
        std::vector<PageRequest> requests;
        for (const Step &s : c.steps) {
            switch (s.kind) {
            case Step::refresh:
                requests.push_back(list.paging.refresh());
                break;
            case Step::more: {
                const std::optional<PageRequest> r = list.paging.loadMore();
                // A refusal adds nothing to requests, which keeps the indices of later replies in
                // step with the script.
                if (s.expectedPage == 0) {
                    EXPECT_FALSE(r.has_value()) << "asked for page " << (r ? r->page : 0);
                    break;
                }
                // Stops the whole test, since the next lines dereference the optional and later
                // steps count on this request.
                ASSERT_TRUE(r.has_value()) << "no request for page " << s.expectedPage;
                EXPECT_EQ(r->page, s.expectedPage);
                requests.push_back(*r);
                break;
            }
            case Step::reply:
                // The stored request stays in the vector after its reply, so a script can deliver
                // the same one again and expect stale. An index beyond the started requests makes
                // at() throw.
                EXPECT_EQ(list.accept(requests.at(std::size_t(s.request)), page(s.request, s.rows)), s.expected)
                    << "reply to request " << s.request;
                break;
            case Step::fail:
                // No value means the request failed, which differs from an empty page: that one is
                // a valid reply and can end the list.
                EXPECT_EQ(list.accept(requests.at(std::size_t(s.request)), std::nullopt), s.expected)
                    << "failure of request " << s.request;
                break;
            case Step::reset:
                list.reset();
                break;
            }
        }
        EXPECT_EQ(list.rows().size(), c.rows);
        EXPECT_EQ(list.paging.pageNo(), c.pageNo);
        EXPECT_EQ(list.paging.hasNoMore(), c.noMore);
        EXPECT_EQ(list.paging.requestedPage(), c.requestedPage);
    }
}

TEST(ListPagingRule, PagesAppendInOrderAndAFirstPageReplacesThem)
{
    PagedList<int> list;
    list.accept(list.paging.refresh(), page(1, 20));
    // The full page of 20 left the list open, so loadMore() has a request to give here.
    list.accept(*list.paging.loadMore(), page(2, 2));
    ASSERT_EQ(list.rows().size(), 22);
    EXPECT_EQ(list.rows().at(0), 1000);
    // Rows 0 to 19 come from the first page, so index 21 is the second row of the next one: 2 *
    // 1000 + 1.
    EXPECT_EQ(list.rows().at(21), 2001);
    // The page of 2 rows ended the list, yet a refresh may still start, and its single row takes
    // the place of all 22.
    list.accept(list.paging.refresh(), page(3, 1));
    ASSERT_EQ(list.rows().size(), 1);
    EXPECT_EQ(list.rows().at(0), 3000);
}
