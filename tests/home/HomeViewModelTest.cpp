/*
 * Drives the Home view model and its filter state with no network: the model's requests are
 * replaced by functions that store their completion callbacks. A test starts a load, takes
 * callbacks out of the held lists and answers them with rows, an empty list or std::nullopt for a
 * failure, then reads the model's fields. The order of those calls is what most of the cases are
 * about, since late and failed answers must not disturb newer data. The end of a batch is counted
 * from a signal, which tells a batch that still waits from one that has ended.
 */
#include "class/home/model/HomeViewModel.h"
#include "class/home/model/HomeFilterState.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// The Home data batch with requests held by the test: each answers when the test says so, in any order.
namespace {

QuotationSymbolModel symbol(const char *code, const char *ask = "", const char *bid = "")
{
    QuotationSymbolModel s;
    s.symbolCode = QLatin1String(code);
    s.ask = QLatin1String(ask);
    s.bid = QLatin1String(bid);
    return s;
}

FollowListModel order(const QString &id)
{
    FollowListModel o;
    o.followOrderId = id;
    return o;
}

// The ids count from 0, so orders("N", 3) gives N0, N1 and N2. The prefix shows which answer a row
// in the model came from.
QList<FollowListModel> orders(const QString &prefix, int n)
{
    QList<FollowListModel> out;
    for (int i = 0; i < n; ++i)
        out.append(order(prefix + QString::number(i)));
    return out;
}

// Requests that wait for the test to answer them.
struct HeldRequests
{
    // Each list is in the order of asking, so takeFirst() gives the oldest request still open. A
    // callback taken out is also out of reach of failAll(), which is how a test keeps an answer
    // back to deliver it late.
    QList<HomeViewModel::ListDone<BannerModel>> banners;
    QList<HomeViewModel::ListDone<HomeNoticeModel>> notices;
    struct Follow
    {
        // Kept by value, so a test can still read what was asked after the request call has
        // returned.
        FollowFilterType::Request filter;
        int page;
        HomeViewModel::ListDone<FollowListModel> done;
    };
    QList<Follow> follows;
    QList<HomeViewModel::ListDone<QuotationSymbolModel>> watchLists;
    QList<std::pair<QString, HomeViewModel::ListDone<QuotationSymbolModel>>> prices;
    QList<HomeViewModel::ListDone<MenuModel>> menus;
    bool introducer = false;

    // The functions capture this, so the object must stay in place and outlive the model that
    // receives them.
    HomeViewModel::Requests requests()
    {
        HomeViewModel::Requests r;
        r.banners = [this](auto done) { banners.append(done); };
        r.notices = [this](auto done) { notices.append(done); };
        r.follows = [this](const FollowFilterType::Request &f, int page, auto done) {
            follows.append({f, page, done});
        };
        r.watchList = [this](auto done) { watchLists.append(done); };
        r.prices = [this](const QString &codes, auto done) { prices.append({codes, done}); };
        r.menus = [this](auto done) { menus.append(done); };
        // The one request answered on the spot: it returns the flag as it stands at the moment of
        // the call.
        r.introducer = [this] { return introducer; };
        return r;
    }
    // Answers everything still held with nothing (failures).
    void failAll()
    {
        // Prices are left out of this sweep, so a test can see that a batch still waits for them.
        // The loops walk the live lists, so a callback run here must not lead to a new request of
        // the same kind: the append could invalidate the iterators.
        for (auto &d : banners)
            d(std::nullopt);
        for (auto &d : notices)
            d(std::nullopt);
        for (auto &f : follows)
            f.done(std::nullopt);
        for (auto &d : watchLists)
            d(std::nullopt);
        for (auto &d : menus)
            d(std::nullopt);
        // Without the clearing, the failAll() of a second batch would answer the first batch's
        // callbacks again.
        banners.clear();
        notices.clear();
        follows.clear();
        watchLists.clear();
        menus.clear();
    }
};

class HomeViewModelTest : public ::testing::Test
{
protected:
    // Must stay declared before the model: members are built in this order and destroyed in
    // reverse, and the model's request functions point into this object.
    HeldRequests held;
    HomeViewModel model{held.requests()};
    int finished = 0;
    void SetUp() override
    {
        QObject::connect(&model, &HomeViewModel::batchFinished, [this] { ++finished; });
    }
    // The defaults match what an untouched HomeFilterState reports: no category, sorted by TIME.
    FollowFilterType::Request filter(const char *category = "", const char *condition = "TIME")
    {
        return {QLatin1String(category), QLatin1String(condition)};
    }
};

TEST_F(HomeViewModelTest, FailedSectionsKeepTheirLastGoodDataAndTheBatchStillEnds)
{
    model.loadData(filter());
    // Only banners and menus get rows; failAll() then fails the other sections, so the batch ends
    // with two good sections to compare against later.
    held.banners.takeFirst()(QList<BannerModel>{BannerModel{QStringLiteral("a.jpg"), QStringLiteral("l")}});
    held.menus.takeFirst()(QList<MenuModel>{MenuModel{}});
    held.failAll();
    ASSERT_EQ(finished, 1);
    EXPECT_FALSE(model.isLoading());

    model.loadData(filter());
    held.failAll(); // every section fails this time
    EXPECT_EQ(finished, 2) << "a batch of failures still ends";
    // ASSERT, because first() on an empty list in the next check would be undefined.
    ASSERT_EQ(model.banners.size(), 1) << "the banners of the first batch stay";
    EXPECT_EQ(model.banners.first().img, QStringLiteral("a.jpg"));
    EXPECT_EQ(model.menus.size(), 1);
}

TEST_F(HomeViewModelTest, EmptyWatchListAsksNoPrices)
{
    model.loadData(filter());
    // An empty list is a good answer, unlike std::nullopt. With no codes there is nothing to
    // price, and since failAll() never answers prices, the batch can only end if it does not wait
    // for them.
    held.watchLists.takeFirst()(QList<QuotationSymbolModel>{});
    held.failAll();
    EXPECT_TRUE(held.prices.isEmpty());
    EXPECT_EQ(finished, 1);
}

TEST_F(HomeViewModelTest, PricesMergeByFirstEntryKeepingOrder)
{
    model.loadData(filter());
    held.watchLists.takeFirst()(QList<QuotationSymbolModel>{
        symbol("EURUSD", "1.1", "1.0"), symbol("XAUUSD", "2000", "1999"), symbol("US30", "39000", "38990")});
    ASSERT_EQ(held.prices.size(), 1);
    // The codes go out as one comma-separated text in watch list order.
    EXPECT_EQ(held.prices.first().first, QStringLiteral("EURUSD,XAUUSD,US30"));
    held.failAll();
    EXPECT_EQ(finished, 0) << "the batch waits for the prices";
    // XAUUSD twice (the first counts), EURUSD missing, one unknown code.
    held.prices.takeFirst().second(QList<QuotationSymbolModel>{symbol("XAUUSD", "2010", "2009"),
                                                               symbol("BTCUSD", "1", "1"), symbol("XAUUSD", "1", "1"),
                                                               symbol("US30", "39100", "39090")});
    EXPECT_EQ(finished, 1);
    // Three rows before and after: EURUSD keeps 1.1/1.0, XAUUSD takes 2010/2009 and not the later
    // 1/1, US30 takes 39100/39090, and BTCUSD adds no row.
    ASSERT_EQ(model.watchList.size(), 3);
    EXPECT_EQ(model.watchList[0].symbolCode, QStringLiteral("EURUSD"));
    EXPECT_EQ(model.watchList[0].bid, QStringLiteral("1.0")) << "no entry: unchanged";
    EXPECT_EQ(model.watchList[1].bid, QStringLiteral("2009")) << "the first entry of a code";
    EXPECT_EQ(model.watchList[1].ask, QStringLiteral("2010"));
    EXPECT_EQ(model.watchList[2].bid, QStringLiteral("39090"));
}

TEST_F(HomeViewModelTest, FullLoadUsesTheBarsFilterAndAStaleBatchCannotMixIn)
{
    model.loadData(filter("GOLD", "PROFIT"));
    ASSERT_EQ(held.follows.size(), 1);
    EXPECT_EQ(held.follows[0].filter.categoryCode, QStringLiteral("GOLD"));
    EXPECT_EQ(held.follows[0].filter.orderCondition, QStringLiteral("PROFIT"));
    EXPECT_EQ(held.follows[0].page, 1);
    // Taking the first batch's callbacks out leaves the second batch's at the front of the lists.
    auto firstBanners = held.banners.takeFirst();
    auto firstOrders = held.follows.takeFirst();

    // A pull-to-refresh while the first batch is still out.
    model.loadData(filter("GOLD", "PROFIT"));
    held.banners.takeFirst()(QList<BannerModel>{BannerModel{QStringLiteral("new.jpg"), {}}});
    held.follows.takeFirst().done(orders(QStringLiteral("N"), 3));
    // The first batch's answers arrive late.
    firstBanners(QList<BannerModel>{BannerModel{QStringLiteral("old.jpg"), {}}});
    firstOrders.done(orders(QStringLiteral("O"), 20));
    EXPECT_EQ(model.banners.first().img, QStringLiteral("new.jpg"));
    // The sizes differ on purpose: 3 rows means the late answer was dropped, 20 that it replaced
    // the list, 23 that it was appended.
    ASSERT_EQ(model.follows().size(), 3) << "no mixed list";
    EXPECT_EQ(model.follows().first().followOrderId, QStringLiteral("N0"));
    // Notices, watch lists and menus still hold callbacks of both batches here, the old ones
    // first. The old ones must not count towards the end of the new batch.
    held.failAll();
    EXPECT_EQ(finished, 1) << "only the current batch finishes";
}

TEST_F(HomeViewModelTest, PagingFollowsTheFilterAndRefreshDropsALatePage)
{
    model.loadData(filter());
    held.follows.takeFirst().done(orders(QStringLiteral("P1-"), 20));
    // Ends the batch and empties the held lists, so follows[0] below is the load-more request.
    held.failAll();

    int more = 0;
    ASSERT_TRUE(model.loadMoreFollows([&] { ++more; }));
    ASSERT_EQ(held.follows.size(), 1);
    EXPECT_EQ(held.follows[0].page, 2);
    EXPECT_FALSE(model.loadMoreFollows()) << "one page at a time";
    auto page2 = held.follows.takeFirst();

    // A filter change while page 2 is out: page 1 of the new filter replaces the list.
    model.refreshFollows(filter("FOREX", "PEOPLE"));
    ASSERT_EQ(held.follows.size(), 1);
    EXPECT_EQ(held.follows[0].filter.categoryCode, QStringLiteral("FOREX"));
    EXPECT_EQ(held.follows[0].page, 1);
    held.follows.takeFirst().done(orders(QStringLiteral("F"), 20));
    // Page 2 of the old filter arrives after the new list. Appended, it would make 40 rows; the
    // list must stay at 20.
    page2.done(orders(QStringLiteral("P2-"), 20));
    EXPECT_EQ(more, 1) << "the late page still ends its control";
    ASSERT_EQ(model.follows().size(), 20);
    EXPECT_EQ(model.follows().first().followOrderId, QStringLiteral("F0"));

    // The next load-more is page 2 of the new filter; a failure keeps the page for the next try.
    ASSERT_TRUE(model.loadMoreFollows());
    // loadMoreFollows() is given no filter, so it has to go on with the one last passed to
    // refreshFollows().
    EXPECT_EQ(held.follows[0].filter.orderCondition, QStringLiteral("PEOPLE"));
    EXPECT_EQ(held.follows[0].page, 2);
    held.follows.takeFirst().done(std::nullopt);
    ASSERT_TRUE(model.loadMoreFollows());
    EXPECT_EQ(held.follows[0].page, 2) << "a failed page is asked again";
    // The retried page 2 is appended to the 20 rows of page 1, which gives 25.
    held.follows.takeFirst().done(orders(QStringLiteral("G"), 5));
    EXPECT_EQ(model.follows().size(), 25);

    // The list has no end: a short page and a page past the last still let the next pull ask on.
    ASSERT_TRUE(model.loadMoreFollows()) << "a short page does not end the list";
    EXPECT_EQ(held.follows[0].page, 3);
    // An empty page is a success: it adds no rows but the page still moves on from 3 to 4, whereas
    // the failure above left it at 2.
    held.follows.takeFirst().done(QList<FollowListModel>());
    EXPECT_EQ(model.follows().size(), 25);
    ASSERT_TRUE(model.loadMoreFollows());
    EXPECT_EQ(held.follows[0].page, 4);
}

TEST_F(HomeViewModelTest, IntroducerIsReadAtOnce)
{
    held.introducer = true;
    model.loadData(filter());
    // Checked before any callback is answered, so the value must have been read during loadData()
    // itself. The second load reads it again and has to go back to false.
    EXPECT_TRUE(model.introducer);
    held.failAll();
    held.introducer = false;
    model.loadData(filter());
    EXPECT_FALSE(model.introducer);
}

TEST(HomeFilterStateTest, SortsAreExclusiveAndTheCategoryReports)
{
    // One state runs through the whole table, so the steps depend on their order: each expects
    // what the steps before it left behind.
    HomeFilterState s;
    struct Step
    {
        const char *label;
        std::function<void(HomeFilterState &)> act;
        const char *category;
        const char *condition;
        // By button index: 0 is the category button, 1 time, 2 profit, 3 copiers.
        std::array<bool, 4> selected;
    };
    QuotationCategoryModel gold;
    gold.categoryCode = QStringLiteral("GOLD");
    gold.categoryName = QStringLiteral("Gold");
    // Only the name is set; with no code, choosing it reports an empty category and leaves button
    // 0 unselected.
    QuotationCategoryModel all;
    all.categoryName = QStringLiteral("All");
    // TIME is also the fallback when no sort is on, so the condition alone does not tell whether
    // button 1 is selected. Button 0 is selected for either of two reasons, an open dropdown or a
    // chosen category, so it stays on when choosing gold closes the dropdown.
    const Step steps[] = {
        {"at start", [](HomeFilterState &) {}, "", "TIME", {false, false, false, false}},
        {"time on", [](HomeFilterState &f) { f.toggleSort(1); }, "", "TIME", {false, true, false, false}},
        {"time off again: still TIME",
         [](HomeFilterState &f) { f.toggleSort(1); },
         "",
         "TIME",
         {false, false, false, false}},
        {"profit", [](HomeFilterState &f) { f.toggleSort(2); }, "", "PROFIT", {false, false, true, false}},
        {"then copiers", [](HomeFilterState &f) { f.toggleSort(3); }, "", "PEOPLE", {false, false, false, true}},
        {"dropdown opens: the category button shows selected",
         [](HomeFilterState &f) { f.toggleDropdown(); },
         "",
         "PEOPLE",
         {true, false, false, true}},
        {"a sort while the dropdown is open leaves it open",
         [](HomeFilterState &f) { f.toggleSort(2); },
         "",
         "PROFIT",
         {true, false, true, false}},
        {"gold chosen: dropdown closes, code reported",
         [gold](HomeFilterState &f) { f.chooseCategory(gold); },
         "GOLD",
         "PROFIT",
         {true, false, true, false}},
        {"all again: unselected",
         [all](HomeFilterState &f) { f.chooseCategory(all); },
         "",
         "PROFIT",
         {false, false, true, false}},
    };
    for (const Step &step : steps) {
        step.act(s);
        EXPECT_EQ(s.currentFilter().categoryCode, QLatin1String(step.category)) << step.label;
        EXPECT_EQ(s.currentFilter().orderCondition, QLatin1String(step.condition)) << step.label;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.isSelected(i), step.selected[i]) << step.label << " button " << i;
    }
    EXPECT_FALSE(s.dropdownShown());
}

} // namespace
