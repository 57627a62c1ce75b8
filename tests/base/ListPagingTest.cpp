#include "KitTestSupport.h"

#include "base/controller/BaseTableViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"

#include <QLabel>

namespace {
// A list screen whose loader asks a fake server; the test answers the requests.
class RecordList : public BaseTableViewController
{
public:
    struct Request
    {
        int page;
        int token;
    };
    std::vector<Request> requests;

    void load()
    {
        if (orv_datas().isEmpty())
            showPageLoad(this, PageLoadConfig::loading(), Qt::white);
        requests.push_back({orv_pageNo, pageRequestToken()});
    }
    void answer(int rows)
    {
        const Request r = requests.back();
        if (!isCurrentPageRequest(r.token))
            return;
        hidePageLoad(this);
        QVariantList page;
        for (int i = 0; i < rows; ++i)
            page << QStringLiteral("p%1-r%2").arg(r.page).arg(i);
        handlePageData(page);
    }
    void fail() { handlePageFailed(); }

    void setupUI() override
    {
        BaseTableViewController::setupUI();
        addHeaderRefresh(orv_table(), [this] { refreshFirstPage([this] { load(); }); });
        addFooterRefresh(orv_table(), [this] { loadNextPage([this] { load(); }); });
    }
};

class ListPagingTest : public ::testing::Test
{
protected:
    ListPagingTest()
    {
        list = new RecordList();
        phone.setRoot(new NavigationController(list));
    }
    RefreshFooter *footer() { return list->orv_table()->refreshFooter(); }
    RefreshHeader *header() { return list->orv_table()->refreshHeader(); }
    void pullUp() { footer()->beginRefreshing(); }
    bool emptyPlaceholderShown()
    {
        auto *v = PageLoadView::pageLoadView(list->orv_table());
        return v && v->isVisible() && v->textLabel()->isVisible() &&
               v->textLabel()->text().contains(QStringLiteral("There is no data"));
    }

    PhoneWindow phone;
    RecordList *list = nullptr;
};
} // namespace

TEST_F(ListPagingTest, PagesOf20Then7EndInNoMoreDataAndAppend)
{
    beginHeaderRefreshing(list->orv_table());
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
    list->answer(7);
    EXPECT_EQ(list->orv_datas().size(), 47);
    EXPECT_EQ(list->orv_datas().last().toString(), QStringLiteral("p3-r6"));
    EXPECT_EQ(footer()->state(), RefreshControl::State::NoMoreData);
    EXPECT_EQ(list->orv_table()->numberOfRows(0), 47);

    // No more data: a pull at the end asks for nothing.
    const auto asked = list->requests.size();
    list->orv_table()->simulateDrag(-2000);
    EXPECT_EQ(list->requests.size(), asked);
}

TEST_F(ListPagingTest, AFailedPageGoesBackAndTheSamePageIsAskedAgain)
{
    beginHeaderRefreshing(list->orv_table());
    list->answer(20);
    pullUp();
    EXPECT_EQ(list->orv_pageNo, 2);
    list->fail();
    EXPECT_EQ(list->orv_pageNo, 1);
    EXPECT_EQ(footer()->state(), RefreshControl::State::Idle);
    EXPECT_EQ(list->orv_datas().size(), 20);
    pullUp();
    EXPECT_EQ(list->requests.back().page, 2);
    list->answer(20);
    EXPECT_EQ(list->orv_datas().size(), 40);

    // A failed first page stops the header and leaves the rows.
    beginHeaderRefreshing(list->orv_table());
    list->fail();
    EXPECT_FALSE(header()->isRefreshing());
    EXPECT_EQ(list->orv_pageNo, 1);
    EXPECT_EQ(list->orv_datas().size(), 40);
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
    const auto stale = list->requests.back();
    beginHeaderRefreshing(list->orv_table());
    list->requests.push_back(stale);
    list->answer(20);
    EXPECT_EQ(list->orv_datas().size(), 20);
}

TEST_F(ListPagingTest, AnEmptyFirstPageShowsTheNoDataPlaceholderAndRowsTakeItAway)
{
    beginHeaderRefreshing(list->orv_table());
    auto *loading = PageLoadView::pageLoadView(list);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isIndicatorAnimating());
    EXPECT_FALSE(loading->textLabel()->isVisible());
    list->answer(0);
    EXPECT_EQ(PageLoadView::pageLoadView(list), nullptr);
    WAIT_TRUE(emptyPlaceholderShown());
    EXPECT_EQ(footer()->state(), RefreshControl::State::NoMoreData);

    list->setOrv_datas({QStringLiteral("row")});
    WAIT_TRUE(PageLoadView::pageLoadView(list->orv_table()) == nullptr);

    // Several changes in one turn: the decision is taken once, on the final rows.
    list->setOrv_datas({});
    list->setOrv_datas({QStringLiteral("again")});
    QCoreApplication::processEvents();
    EXPECT_EQ(PageLoadView::pageLoadView(list->orv_table()), nullptr);
}

TEST_F(ListPagingTest, WithoutAnEmptyHostNoPlaceholderShows)
{
    list->setEmptySuperView(nullptr);
    list->setOrv_datas({});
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
    EXPECT_EQ(list->height() - (b.bottom() + 1), 25);
    TableView *t = list->orv_table();
    t->setContentOffset(QPointF(0, t->maxOffsetY()));
    const QRectF last = t->rectForRow({0, 39});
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
    beginHeaderRefreshing(&sv);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}
