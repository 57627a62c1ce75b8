/*
 * Puts a real list screen into a phone window and checks its refresh header, footer, rows and
 * placeholders while paging. The screen's loader just records each request, so a request stays
 * open until the test answers or fails it, and the state in between can be checked. Pulls are
 * started either directly on the controls or by mouse events sent through the window. Controls and
 * rows are checked right after an answer, while the no-data placeholder is waited for because it
 * is decided in a later turn of the event loop. The last tests cover the bottom button's layout
 * and the helper that adds a header.
 */
#include "KitTestSupport.h"

#include "base/controller/BaseTableViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"

#include <QLabel>
#include <QTest>
#include <QWindow>

namespace {
// A list screen whose loader asks a fake server; the test answers the requests.
class RecordList : public BaseTableViewController
{
public:
    // Requests in the order they were started. Answered ones stay in, so the size counts every
    // request so far; answer(int) and fail() use the last one and need at least one.
    std::vector<PageRequest> requests;

    void answer(int rows) { answer(requests.back(), rows); }
    // Row texts carry page and index: page 3 with 7 rows ends in "p3-r6", which lets a test see
    // which page a row came from.
    void answer(const PageRequest &r, int rows)
    {
        QVariantList page;
        for (int i = 0; i < rows; ++i)
            page << QStringLiteral("p%1-r%2").arg(r.page).arg(i);
        handlePageData(r, page);
    }
    void fail() { handlePageFailed(requests.back()); }
    // Hands back the outcome, which answer() drops. The single row "old" would change the row
    // count if the reply were taken.
    ListPaging::Outcome answerStale(const PageRequest &r) { return handlePageData(r, {QStringLiteral("old")}); }

    void setupUI() override
    {
        BaseTableViewController::setupUI();
        addPagingControls([this](const PageRequest &r) { requests.push_back(r); });
    }
};

class ListPagingTest : public ::testing::Test
{
protected:
    ListPagingTest()
    {
        // The pointer is for access alone: the screen goes to the navigation controller, and
        // ~PhoneWindow clears the root.
        list = new RecordList();
        phone.setRoot(new NavigationController(list));
    }
    RefreshFooter *footer() { return list->orv_table()->refreshFooter(); }
    RefreshHeader *header() { return list->orv_table()->refreshHeader(); }
    // Starts the footer without moving the list; fingerPullUp() takes the longer way through
    // scrolling and mouse events.
    void pullUp() { footer()->beginRefreshing(); }
    // A finger's drag over the list, through the window.
    void drag(int fromY, int toY)
    {
        QWindow *win = phone.window->windowHandle();
        // fromY and toY are measured in the table, but the events go to the window, so both points
        // are mapped first.
        const QPoint from = list->orv_table()->mapTo(phone.window.get(), QPoint(187, fromY));
        const QPoint to = list->orv_table()->mapTo(phone.window.get(), QPoint(187, toY));
        QTest::mousePress(win, Qt::LeftButton, {}, from);
        // Ten steps make a path the gesture can follow: a drag from 100 to 500 moves 40 pixels at
        // a time.
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(win, from + (to - from) * i / 10);
        QTest::mouseRelease(win, Qt::LeftButton, {}, to);
        // Handles what the drag has posted before the test looks at the controls.
        QCoreApplication::processEvents();
    }
    // The user is back at the top of the list, or at its end, when pulling.
    void fingerPullDown()
    {
        TableView *t = list->orv_table();
        // Starting at the top edge makes the downward drag pull beyond it; from the middle it
        // would first scroll through rows.
        t->setContentOffset(QPointF(0, t->minOffsetY()));
        drag(100, 500);
    }
    void fingerPullUp()
    {
        TableView *t = list->orv_table();
        // Likewise, from the end of the list the upward drag pulls past the last row and reaches
        // the footer.
        t->setContentOffset(QPointF(0, t->maxOffsetY()));
        drag(600, 100);
    }
    // The host matters: the loading cover lies on the screen itself, the no-data and error
    // placeholders on the table. The label's own visibility is checked as well, since a view that
    // shows its indicator hides the label.
    bool placeholderSays(QWidget *host, const char *text)
    {
        auto *v = PageLoadView::pageLoadView(host);
        return v && v->isVisible() && v->textLabel()->isVisible() &&
               v->textLabel()->text().contains(QLatin1String(text));
    }
    bool emptyPlaceholderShown() { return placeholderSays(list->orv_table(), "There is no data"); }

    PhoneWindow phone;
    RecordList *list = nullptr;
};

TEST_F(ListPagingTest, PagesOf20Then7EndInNoMoreDataAndAppend)
{
    beginHeaderRefreshing(list->orv_table());
    // An assertion, because back() on the next line needs an element.
    ASSERT_EQ(list->requests.size(), 1u);
    EXPECT_EQ(list->requests.back().page, 1);
    EXPECT_TRUE(header()->isRefreshing());
    list->answer(20);
    EXPECT_FALSE(header()->isRefreshing());
    EXPECT_EQ(footer()->state(), RefreshControl::State::Idle);
    EXPECT_EQ(list->orv_datas().size(), 20);

    pullUp();
    EXPECT_EQ(list->requests.back().page, 2);
    list->answer(20);
    EXPECT_EQ(footer()->state(), RefreshControl::State::Idle);
    pullUp();
    EXPECT_EQ(list->requests.back().page, 3);
    // Fewer than the full 20 rows end the list: 20 + 20 + 7 = 47, the last one with index 6 on
    // page 3.
    list->answer(7);
    EXPECT_EQ(list->orv_datas().size(), 47);
    EXPECT_EQ(list->orv_datas().last().toString(), QStringLiteral("p3-r6"));
    EXPECT_EQ(footer()->state(), RefreshControl::State::NoMoreData);
    // The table is asked as well as the data, with no event loop turn in between, so it has to
    // know the new rows as soon as the answer returns.
    EXPECT_EQ(list->orv_table()->numberOfRows(0), 47);

    // No more data: a pull at the end asks for nothing.
    const auto asked = list->requests.size();
    list->orv_table()->simulateDrag(-2000);
    EXPECT_EQ(list->requests.size(), asked);
}

// A user's pulls: every reply ends the control that asked, and a failed page leaves the rows and the list as they
// were, with nothing over them (the request layer's toast says what went wrong).
TEST_F(ListPagingTest, FingerPullsEndTheirControlsAndAFailedPageKeepsTheRows)
{
    fingerPullDown();
    ASSERT_EQ(list->requests.size(), 1u) << "the pull asks for page 1";
    EXPECT_TRUE(header()->isRefreshing());
    list->answer(20);
    EXPECT_FALSE(header()->isRefreshing());

    fingerPullUp();
    ASSERT_EQ(list->requests.size(), 2u) << "the pull at the end asks for page 2";
    EXPECT_EQ(list->requests.back().page, 2);
    EXPECT_TRUE(footer()->isRefreshing());
    list->answer(20);
    EXPECT_EQ(footer()->state(), RefreshControl::State::Idle);

    fingerPullUp();
    EXPECT_EQ(list->requests.back().page, 3);
    // Page 3 fails, so the page number stays at 2 and the next pull asks for 3 again.
    list->fail();
    EXPECT_EQ(footer()->state(), RefreshControl::State::Idle) << "the load-more ends";
    EXPECT_EQ(list->orv_datas().size(), 40);
    EXPECT_EQ(list->orv_table()->numberOfRows(0), 40);
    EXPECT_EQ(list->orv_pageNo(), 2);
    // With rows on screen a failure shows no placeholder; the network error is for a failed first
    // load, as the next test checks.
    EXPECT_EQ(PageLoadView::pageLoadView(list->orv_table()), nullptr) << "nothing covers the rows";
    EXPECT_EQ(PageLoadView::pageLoadView(list), nullptr);

    // The same page is asked again, and the list goes on from there.
    fingerPullUp();
    EXPECT_EQ(list->requests.back().page, 3);
    list->answer(5);
    EXPECT_EQ(list->orv_datas().size(), 45);
    EXPECT_EQ(footer()->state(), RefreshControl::State::NoMoreData);

    // A failed pull to refresh ends the header and keeps every row, and the end of the list.
    fingerPullDown();
    // The header still works after the end of the list, when the footer asks for nothing more.
    EXPECT_TRUE(header()->isRefreshing());
    list->fail();
    EXPECT_FALSE(header()->isRefreshing());
    EXPECT_EQ(list->orv_datas().size(), 45);
    EXPECT_EQ(footer()->state(), RefreshControl::State::NoMoreData);

    // A full first page opens the ended list again.
    fingerPullDown();
    list->answer(20);
    EXPECT_EQ(list->orv_datas().size(), 20);
    EXPECT_EQ(footer()->state(), RefreshControl::State::Idle);
}

TEST_F(ListPagingTest, AFirstLoadThatFailsShowsTheNetworkErrorAndItsRetryLoadsAgain)
{
    beginHeaderRefreshing(list->orv_table());
    list->fail();
    EXPECT_FALSE(header()->isRefreshing());
    EXPECT_EQ(PageLoadView::pageLoadView(list), nullptr) << "the loading cover goes";
    ASSERT_TRUE(placeholderSays(list->orv_table(), "Network error"));
    auto *retry = PageLoadView::pageLoadView(list->orv_table())->actionButton();
    ASSERT_TRUE(retry->isVisible());
    QTest::mouseClick(retry, Qt::LeftButton);
    // The click itself has to start the request, as no event loop turn is run before this check.
    ASSERT_EQ(list->requests.size(), 2u);
    EXPECT_EQ(list->requests.back().page, 1);
    list->answer(20);
    // The placeholder may go some time after the answer, hence the wait.
    WAIT_TRUE(PageLoadView::pageLoadView(list->orv_table()) == nullptr);
    EXPECT_EQ(list->orv_datas().size(), 20);
}

TEST_F(ListPagingTest, ARefreshAfterNoMoreDataOpensTheListAgainAndOldRepliesAreDropped)
{
    beginHeaderRefreshing(list->orv_table());
    list->answer(20);
    pullUp();
    list->answer(3);
    ASSERT_EQ(footer()->state(), RefreshControl::State::NoMoreData);

    beginHeaderRefreshing(list->orv_table());
    list->answer(20);
    EXPECT_EQ(list->orv_datas().size(), 20);
    EXPECT_EQ(footer()->state(), RefreshControl::State::Idle);
    pullUp();
    EXPECT_EQ(list->requests.back().page, 2);

    // The user refreshes while page 2 is on its way: page 2's reply belongs to the older request.
    const PageRequest stale = list->requests.back();
    // The copy in stale keeps page 2's request, because this refresh adds a newer one that back()
    // returns from now on.
    beginHeaderRefreshing(list->orv_table());
    EXPECT_EQ(list->answerStale(stale), ListPaging::Outcome::stale);
    EXPECT_EQ(list->orv_datas().size(), 20);
    // A dropped reply must not end the header, which belongs to the newer request; the answer
    // below ends it.
    EXPECT_TRUE(header()->isRefreshing()) << "the refresh still runs";
    list->answer(4);
    EXPECT_EQ(list->orv_datas().size(), 4);
    EXPECT_FALSE(header()->isRefreshing());
}

TEST_F(ListPagingTest, AResetEmptiesTheListAndDropsTheRepliesOnTheirWay)
{
    beginHeaderRefreshing(list->orv_table());
    list->answer(20);
    pullUp();
    const PageRequest onItsWay = list->requests.back();
    // Page 2 is still open here, so the reset has to stop the footer as well as empty the rows.
    list->resetPaging();
    EXPECT_TRUE(list->orv_datas().isEmpty());
    EXPECT_FALSE(footer()->isRefreshing());
    EXPECT_EQ(list->answerStale(onItsWay), ListPaging::Outcome::stale);
    EXPECT_TRUE(list->orv_datas().isEmpty());
    beginHeaderRefreshing(list->orv_table());
    EXPECT_EQ(list->requests.back().page, 1);
}

TEST_F(ListPagingTest, AnEmptyFirstPageShowsTheNoDataPlaceholderAndRowsTakeItAway)
{
    beginHeaderRefreshing(list->orv_table());
    // During the first load the cover lies over the whole screen and shows its indicator without
    // text.
    auto *loading = PageLoadView::pageLoadView(list);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isIndicatorAnimating());
    EXPECT_FALSE(loading->textLabel()->isVisible());
    list->answer(0);
    EXPECT_EQ(PageLoadView::pageLoadView(list), nullptr);
    WAIT_TRUE(emptyPlaceholderShown());
    // An empty page counts as a short one, so the footer reports the end too.
    EXPECT_EQ(footer()->state(), RefreshControl::State::NoMoreData);

    // Rows set directly, without a request, must take the placeholder away as well.
    list->setOrv_datas({QStringLiteral("row")});
    WAIT_TRUE(PageLoadView::pageLoadView(list->orv_table()) == nullptr);

    // Several changes in one turn: the decision is taken once, on the final rows.
    list->setOrv_datas({});
    list->setOrv_datas({QStringLiteral("again")});
    // Had the empty list in between been acted on, the placeholder would be there after this turn.
    QCoreApplication::processEvents();
    EXPECT_EQ(PageLoadView::pageLoadView(list->orv_table()), nullptr);
}

TEST_F(ListPagingTest, WithoutAnEmptyHostNoPlaceholderShows)
{
    list->setEmptySuperView(nullptr);
    list->setOrv_datas({});
    // Nothing can be waited for when nothing should appear, so two turns give a postponed decision
    // the time to run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(PageLoadView::pageLoadView(list->orv_table()), nullptr);
}

TEST_F(ListPagingTest, BottomButtonStaysAboveTheListWhichScrollsClearOfIt)
{
    auto *button = list->addBottomButton(QStringLiteral("Deposit"), {});
    QVariantList rows;
    for (int i = 0; i < 40; ++i)
        rows << i;
    list->handlePageData(rows);
    const QRect b = button->geometry();
    EXPECT_EQ(b.left(), 15);
    EXPECT_EQ(b.height(), 43);
    // QRect::bottom() is the last pixel inside the rectangle, so one is added to get the edge; 25
    // pixels remain below the button.
    EXPECT_EQ(list->height() - (b.bottom() + 1), 25);
    TableView *t = list->orv_table();
    t->setContentOffset(QPointF(0, t->maxOffsetY()));
    const QRectF last = t->rectForRow({0, 39});
    // Scrolled to the end, the last of the 40 rows stops 78 pixels above the table's lower edge:
    // 25 below the button, its height of 43, and 10 of space above it.
    EXPECT_DOUBLE_EQ(last.bottom() - t->contentOffset().y(), t->height() - 78.0);
    EXPECT_EQ(button->geometry(), b);
}

TEST(AddHeaderRefresh, ASecondCallKeepsTheFirstHeaderAndAction)
{
    ScrollView sv;
    int first = 0, second = 0;
    addHeaderRefresh(&sv, [&] { ++first; });
    RefreshHeader *h = sv.refreshHeader();
    addHeaderRefresh(&sv, [&] { ++second; });
    EXPECT_EQ(sv.refreshHeader(), h);
    beginHeaderRefreshing(&sv);
    // The first action does not end the refresh, so the header is still running and this call must
    // not start the action again.
    beginHeaderRefreshing(&sv);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

} // namespace
