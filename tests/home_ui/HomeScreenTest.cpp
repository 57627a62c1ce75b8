#include "HomeOperations.h"
#include "MeOperations.h"
#include "base/view/KitButton.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "base/view/table/TableView.h"
#include "class/follow/view/FollowListCell.h"
#include "class/home/controller/HomeScreens.h"
#include "class/home/controller/HomeViewController.h"
#include "class/home/controller/news/NewsViewController.h"
#include "class/home/model/HomeViewModel.h"
#include "class/home/view/home/HomeBannerView.h"
#include "class/home/view/home/HomeEnteranceView.h"
#include "class/home/view/home/HomeFilterView.h"
#include "class/home/view/home/HomePagerStrip.h"
#include "class/home/view/home/HomeUserInfoView.h"
#include "class/home/view/home/HomeWatchListView.h"
#include "class/home/view/news/NewsCell.h"
#include "class/quotation/manager/QuotationManager.h"
#include "network/LinkQuery.h"
#include "platform/FirstFrameGate.h"
#include "platform/NotificationCenter.h"
#include "support/HostileTexts.h"
#include "support/PhoneSandbox.h"
#include "support/QStringPrinter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QWindow>

// The Home screen and the news page against a fresh broker that serves the home bundle and the news.
namespace {

class HomeScreenTest : public PhoneSandbox
{
protected:
    void prepareSession() override
    {
        homeOps = std::make_unique<HomeOperations>(*server);
        meOps = std::make_unique<MeOperations>(*server, *api); // the menus
        HomeScreens::Hooks hooks;
        hooks.openURL = [this](const QString &l) { opened << l; };
        hooks.openType = [this](RouterType t, const std::optional<QString> &q) {
            opened << QString::number(int(t)) + u'?' + q.value_or(QString());
        };
        HomeScreens::install(hooks);
    }
    void TearDown() override
    {
        HomeScreens::install({});
        PhoneSandbox::TearDown();
    }
    template <typename T> T *push(T *screen)
    {
        nav->pushViewController(screen, false);
        waitFor([&] { return screen->isVisible() && !nav->isInTransition(); });
        return screen;
    }
    // The first batch in: the model exists and has answered.
    HomeViewController *homeLoaded()
    {
        auto *screen = push(new HomeViewController);
        EXPECT_TRUE(waitFor([screen] { return screen->viewModel() && !screen->viewModel()->isLoading(); }, 5000));
        waitFor([] { return false; }, 50); // the deferred header rebuild
        return screen;
    }

    // Requests of a path the broker answered since the log had before entries.
    int requestsSince(int before, const QString &path) const
    {
        return int(server->requestLog().mid(before).filter(QStringLiteral("GET ") + path + u' ').size());
    }

    std::unique_ptr<HomeOperations> homeOps;
    std::unique_ptr<MeOperations> meOps;
    QStringList opened;
};

// The first load's cover stays up until its last reply is in: the replies before it only store their data, and its
// end fills every section and the rows at once. Once the cover is gone, a reply of a later load (a pull to
// refresh) shows in its section as soon as it comes.
TEST_F(HomeScreenTest, UnderTheFirstLoadsCoverNothingFillsUntilItsLastReply)
{
    // The menus answer well after the others, so the batch stays open while the rest is in.
    server->setReplyFilter([](const SandboxRequest &request, SandboxReply &reply) {
        if (request.path == QLatin1String("/front/common/menu"))
            reply.delayMs = 800;
    });
    server->setHandler(QStringLiteral("GET"), QStringLiteral("/follow/order/orderList"), [](const SandboxRequest &) {
        return SandboxReply::envelope(QJsonArray{QJsonObject{{QStringLiteral("followOrderId"), QStringLiteral("F1")}},
                                                 QJsonObject{{QStringLiteral("followOrderId"), QStringLiteral("F2")}}});
    });
    auto *screen = new HomeViewController;
    nav->pushViewController(screen, false);
    TableView *table = screen->orv_table();
    PageLoadView *cover = PageLoadView::pageLoadView(table);
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->config() && cover->config()->isLoading);
    ASSERT_NE(screen->viewModel(), nullptr);
    HomeViewModel *model = screen->viewModel();
    WAIT_TRUE(model->banners.size() == 2 && model->notices.size() == 2 && model->follows().size() == 2);
    waitFor([] { return false; }, 100); // room for any rebuild or reload the replies scheduled
    ASSERT_TRUE(model->isLoading()) << "the menus are still out";
    EXPECT_EQ(PageLoadView::pageLoadView(table), cover);
    ASSERT_NE(screen->headerView(), nullptr) << "the sections' widgets are made";
    EXPECT_FALSE(screen->headerView()->isVisible());
    EXPECT_EQ(table->tableHeaderView(), nullptr);
    EXPECT_TRUE(screen->bannerView()->banners.isEmpty());
    EXPECT_TRUE(screen->noticeView()->datas.isEmpty());
    EXPECT_EQ(qobject_cast<FollowListCell *>(table->cellForRow({0, 0})), nullptr);

    WAIT_TRUE(PageLoadView::pageLoadView(table) == nullptr);
    EXPECT_EQ(table->tableHeaderView(), screen->headerView());
    EXPECT_TRUE(screen->headerView()->isVisible());
    EXPECT_EQ(screen->bannerView()->pages().size(), 2);
    EXPECT_EQ(screen->noticeView()->datas.size(), 2);
    EXPECT_TRUE(screen->noticeView()->isVisible());
    EXPECT_EQ(screen->enteranceView()->datas().size(), 5);
    EXPECT_GT(screen->watchListView()->moreButton->width(), 0);
    ASSERT_NE(qobject_cast<FollowListCell *>(table->cellForRow({0, 0})), nullptr);
    EXPECT_EQ(qobject_cast<FollowListCell *>(table->cellForRow({0, 0}))->model()->followOrderId, QStringLiteral("F1"));

    // A pull to refresh: the broker has one banner now, and it shows while the menus are still out.
    server->setHandler(QStringLiteral("GET"), QStringLiteral("/front/common/banner"), [](const SandboxRequest &) {
        return SandboxReply::envelope(
            QJsonArray{QJsonObject{{QStringLiteral("img"), QString()},
                                   {QStringLiteral("link"), QStringLiteral("tallyvane://qmz/app/aboutus")}}});
    });
    QWindow *window = phone.window->windowHandle();
    const QPoint from = table->mapTo(phone.window.get(), QPoint(table->width() / 2, 20));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 12; ++i) {
        QTest::mouseMove(window, from + QPoint(0, 20 * i));
        QTest::qWait(10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, 240));
    WAIT_TRUE(screen->bannerView()->pages().size() == 1);
    EXPECT_TRUE(model->isLoading()) << "shown before the batch ended";
    EXPECT_EQ(PageLoadView::pageLoadView(table), nullptr) << "a later load is not covered";
    WAIT_TRUE(!model->isLoading());
}

// A launch's first frame is the loading cover. The first load does not wait for that frame: its requests reach the
// broker while the frame is still being made. The sections under the cover are built after the frame, or when the
// load ends first, so that the frame after it shows them.
TEST_F(HomeScreenTest, ALaunchsFirstLoadLeavesBeforeItsFirstFrame)
{
    struct Case
    {
        const char *label;
        bool frameFirst;
    } cases[] = {
        {"the frame is out before the replies", true},
        {"the replies are in before the frame", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const int before = int(server->requestLog().size());
        const int ticket = FirstFrameGate::close(60000);
        auto *screen = new HomeViewController;
        nav->pushViewController(screen, false);
        EXPECT_EQ(screen->headerView(), nullptr) << "nothing of the sections before the frame";
        PageLoadView *cover = PageLoadView::pageLoadView(screen->orv_table());
        ASSERT_NE(cover, nullptr);
        EXPECT_TRUE(cover->config() && cover->config()->isLoading);
        WAIT_TRUE(requestsSince(before, QStringLiteral("/front/common/banner")) == 1 &&
                  requestsSince(before, QStringLiteral("/follow/order/orderList")) == 1);
        if (c.frameFirst) {
            FirstFrameGate::open(ticket);
            WAIT_TRUE(screen->headerView() != nullptr);
        }
        WAIT_TRUE(PageLoadView::pageLoadView(screen->orv_table()) == nullptr);
        ASSERT_NE(screen->headerView(), nullptr);
        EXPECT_TRUE(screen->headerView()->isVisible());
        EXPECT_TRUE(screen->bannerView()->isVisible());
        EXPECT_EQ(screen->orv_table()->tableHeaderView(), screen->headerView());
        EXPECT_FALSE(screen->bannerView()->banners.isEmpty());
        FirstFrameGate::open(ticket);
        nav->popToRootViewController(false);
    }
}

// The first load went before the network's first report: that report loads nothing again. A report of the network
// coming back after a loss does.
TEST_F(HomeScreenTest, TheNetworksFirstReportDoesNotLoadHomeAgain)
{
    const int before = int(server->requestLog().size());
    auto *screen = homeLoaded();
    const QString banners = QStringLiteral("/front/common/banner");
    ASSERT_EQ(requestsSince(before, banners), 1);
    const auto report = [](bool reachable) {
        NotificationCenter::shared().post(CommonNotificationType::reachabilityChanged,
                                          {{QStringLiteral("reachable"), reachable}});
    };
    report(true);
    waitFor([] { return false; }, 200);
    EXPECT_EQ(requestsSince(before, banners), 1);
    EXPECT_FALSE(screen->viewModel()->isLoading());
    report(false);
    report(true);
    WAIT_TRUE(requestsSince(before, banners) == 2);
}

TEST_F(HomeScreenTest, AScreenClosedBeforeItsFirstListTakesItsFilterBarAlong)
{
    auto *screen = new HomeViewController;
    screen->loadViewIfNeeded();
    QPointer<HomeFilterView> bar = screen->filterView();
    ASSERT_FALSE(bar.isNull());
    EXPECT_FALSE(bar->isVisible()) << "not shown before the list places it";
    delete screen;
    EXPECT_TRUE(bar.isNull());
}

TEST_F(HomeScreenTest, SectionsStackInOrderAndTapsOpenServerLinks)
{
    HomeViewController *screen = homeLoaded();
    HomeViewModel *model = screen->viewModel();
    ASSERT_EQ(model->banners.size(), 2);
    ASSERT_EQ(model->notices.size(), 2);
    ASSERT_EQ(model->menus.size(), 5);
    EXPECT_TRUE(model->livings.isEmpty()) << "this broker has no live broadcasts";

    // Greeting, banners, notices, entrances touch; no live entry; then the watch list.
    const auto bottom = [](QWidget *w) { return w->geometry().bottom() + 1; };
    EXPECT_EQ(screen->userInfoView()->y(), 0);
    EXPECT_EQ(screen->bannerView()->y(), bottom(screen->userInfoView()));
    EXPECT_EQ(screen->noticeView()->y(), bottom(screen->bannerView()));
    EXPECT_EQ(screen->enteranceView()->y(), bottom(screen->noticeView()));
    EXPECT_FALSE(screen->liveView()->isVisibleTo(screen->headerView()));
    EXPECT_EQ(screen->watchListView()->y(), bottom(screen->enteranceView()));
    EXPECT_EQ(screen->headerView()->height(), bottom(screen->watchListView()) + 23 + 22 + 20);
    ASSERT_NE(screen->enteranceView()->slider(), nullptr);

    // No orders here: one empty row under the pinned bar, the tab bar's inset.
    EXPECT_EQ(screen->numberOfRows(screen->orv_table(), 0), 1);
    EXPECT_DOUBLE_EQ(screen->orv_table()->contentInset().bottom(), screen->screenRules().bottom);

    QTest::mouseClick(screen->bannerView()->pagerView(), Qt::LeftButton, {}, QPoint(100, 40));
    QTest::mouseClick(screen->enteranceView()->collection(), Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], model->banners.first().link);
    EXPECT_EQ(opened[1], QStringLiteral("tallyvane://qmz/account/recharge"));
}

TEST_F(HomeScreenTest, CategoryDropdownLiesOverTheListUnderTheBar)
{
    HomeViewController *screen = homeLoaded();
    TableView *table = screen->orv_table();
    table->setContentOffset(QPointF(0, screen->headerView()->height()));
    HomeFilterView *bar = screen->filterView();
    WAIT_TRUE(bar->isVisible());
    QTest::mouseClick(bar->buttons().at(0), Qt::LeftButton);
    HomeFilterProductView *dropdown = bar->productView();
    ASSERT_TRUE(dropdown->isVisible());
    WAIT_TRUE(dropdown->collection()->cellForItem({0, 0}) != nullptr);
    const QPoint barBottom = bar->mapTo(screen, QPoint(0, bar->height()));
    EXPECT_EQ(dropdown->mapTo(screen, QPoint(0, 0)), barBottom);
    EXPECT_EQ(dropdown->height(), 100);
    // What a tap near the dropdown's bottom reaches is the dropdown, not a row of the list under it.
    QWidget *hit = screen->childAt(barBottom + QPoint(200, 90));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(dropdown == hit || dropdown->isAncestorOf(hit)) << hit->metaObject()->className();
    auto *chip = qobject_cast<HomeFilterProductCell *>(dropdown->collection()->cellForItem({0, 0}));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->titleLabel()->text(), QStringLiteral("All"));
    EXPECT_EQ(chip->titleLabel()->size(), chip->size());
}

TEST_F(HomeScreenTest, AFailedSectionKeepsItsLastGoodDataOnRefresh)
{
    HomeViewController *screen = homeLoaded();
    QTest::qWait(0);
    const QList<BannerModel> before = screen->viewModel()->banners;
    ASSERT_FALSE(before.isEmpty());
    homeOps->setFailing(QStringLiteral("banner"), true);
    screen->loadData(false);
    WAIT_TRUE(!screen->viewModel()->isLoading());
    EXPECT_EQ(screen->viewModel()->banners.size(), before.size());
    EXPECT_EQ(screen->bannerView()->pages().size(), before.size());
}

TEST_F(HomeScreenTest, LostNetworkCoversTheScreenUntilTheReloadAfterItsReturn)
{
    HomeViewController *screen = homeLoaded();
    screen->reachabilityChanged(false);
    PageLoadView *cover = PageLoadView::pageLoadView(screen);
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible());
    screen->reachabilityChanged(true);
    WAIT_TRUE(PageLoadView::pageLoadView(screen) == nullptr || !PageLoadView::pageLoadView(screen)->isVisible());
}

TEST_F(HomeScreenTest, NewsListsACategoryAndOpensArticlesInTheWebPage)
{
    auto *news = push(new NewsViewController);
    WAIT_TRUE(news->orv_datas().size() == 20);
    NewsFilterView *strip = news->filter();
    ASSERT_EQ(strip->cells().size(), 5);
    EXPECT_EQ(strip->selected()->categoryCode, QStringLiteral("MARKET"));
    WAIT_TRUE(news->orv_table()->cellForRow({0, 0}) != nullptr);
    EXPECT_NE(qobject_cast<NewsLargeImageCell *>(news->orv_table()->cellForRow({0, 0})), nullptr)
        << "row 0 is the card";
    EXPECT_EQ(news->heightForRow(news->orv_table(), {0, 0}), 284);
    EXPECT_EQ(news->heightForRow(news->orv_table(), {0, 1}), 110);
    auto *second = qobject_cast<NewsCell *>(news->orv_table()->cellForRow({0, 1}));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(qobject_cast<NewsLargeImageCell *>(second), nullptr);
    EXPECT_EQ(second->timeLabel()->text(), NewsModel::timeText(news->newsAt(1)->time));

    // The news has no end: past the short third page and an empty fourth the footer still asks on.
    auto *footer = news->orv_table()->findChild<RefreshFooter *>();
    ASSERT_NE(footer, nullptr);
    const struct
    {
        int page;
        qsizetype rows;
    } pulls[] = {{2, 40}, {3, 45}, {4, 45}, {5, 45}};
    for (const auto &pull : pulls) {
        SCOPED_TRACE(pull.page);
        ASSERT_NE(footer->state(), RefreshControl::State::NoMoreData);
        footer->beginRefreshing();
        WAIT_TRUE(news->paging().pageNo() == pull.page && footer->state() == RefreshControl::State::Idle);
        EXPECT_EQ(news->orv_datas().size(), pull.rows);
    }

    // Another category: the rows shown stay, uncovered, until its first page answers and replaces them.
    const qint64 firstShown = news->newsAt(0)->id;
    QTest::mouseClick(strip->cells().at(2), Qt::LeftButton);
    EXPECT_EQ(news->orv_datas().size(), 45);
    EXPECT_EQ(news->newsAt(0).value_or(NewsModel{}).id, firstShown);
    EXPECT_EQ(PageLoadView::pageLoadView(news), nullptr) << "a cover over the list while the new page comes";
    WAIT_TRUE(news->newsAt(0) && news->newsAt(0)->id == 3000);
    EXPECT_EQ(news->orv_datas().size(), 20);

    news->didSelectRow(news->orv_table(), {0, 0});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QString::number(int(RouterType::web)) + u'?' +
                                  LinkQuery::pair(QStringLiteral("url"), news->newsAt(0)->jumpURL));
}

// The dropdown's chips carry the server's category names: names that look like markup (a local picture among them)
// show as typed.
TEST_F(HomeScreenTest, CategoryChipsThatLookLikeMarkupShowAsTyped)
{
    const QList<HostileTexts::Case> cases = HostileTexts::cases();
    server->setHandler(QStringLiteral("GET"), QStringLiteral("/symbol/category/list"), [&](const SandboxRequest &) {
        QJsonArray list;
        for (int i = 0; i < cases.size(); ++i)
            list.append(QJsonObject{{QStringLiteral("categoryCode"), QStringLiteral("C%1").arg(i)},
                                    {QStringLiteral("categoryName"), cases.at(i).text},
                                    {QStringLiteral("symbolList"), QJsonArray()}});
        return SandboxReply::envelope(list);
    });
    QuotationManager &manager = QuotationManager::shared();
    const QList<QuotationCategoryModel> kept = manager.categorySymbolList;
    manager.categorySymbolList.clear();
    HomeViewController *screen = homeLoaded();
    screen->orv_table()->setContentOffset(QPointF(0, screen->headerView()->height()));
    HomeFilterView *bar = screen->filterView();
    WAIT_TRUE(bar->isVisible());
    QTest::mouseClick(bar->buttons().at(0), Qt::LeftButton);
    HomeFilterProductView *dropdown = bar->productView();
    WAIT_TRUE(dropdown->categories.size() == cases.size() + 1);
    dropdown->resize(dropdown->width(), 2000); // every chip laid out at once
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases.at(i).label);
        WAIT_TRUE(dropdown->collection()->cellForItem({0, i + 1}) != nullptr);
        auto *chip = qobject_cast<HomeFilterProductCell *>(dropdown->collection()->cellForItem({0, i + 1}));
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(HostileTexts::shown(chip->titleLabel()), cases.at(i).text);
    }
    manager.categorySymbolList = kept;
}

// The news titles are the server's words: a category whose titles look like markup (and whose times are past any
// date) shows them as typed, each time empty.
TEST_F(HomeScreenTest, NewsTitlesThatLookLikeMarkupShowAsTyped)
{
    const QList<HostileTexts::Case> cases = HostileTexts::cases();
    server->setHandler(QStringLiteral("GET"), QStringLiteral("/news/list"), [&](const SandboxRequest &r) {
        QJsonArray list;
        if (r.params.value(QStringLiteral("category")) != QLatin1String("MARKET")) {
            for (int i = 0; i < cases.size(); ++i)
                list.append(QJsonObject{{QStringLiteral("id"), 9000 + i},
                                        {QStringLiteral("title"), cases.at(i).text},
                                        {QStringLiteral("time"), i % 2 ? 1e300 : -1e300}});
        }
        return SandboxReply::envelope(list);
    });
    auto *news = push(new NewsViewController);
    WAIT_TRUE(news->filter()->cells().size() == 5);
    QTest::mouseClick(news->filter()->cells().at(1), Qt::LeftButton);
    WAIT_TRUE(news->orv_datas().size() == cases.size());
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases.at(i).label);
        news->orv_table()->setContentOffset(QPointF(0, news->orv_table()->rectForRow({0, i}).top()));
        WAIT_TRUE(news->orv_table()->cellForRow({0, i}) != nullptr);
        auto *cell = qobject_cast<NewsCell *>(news->orv_table()->cellForRow({0, i}));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(HostileTexts::shown(cell->titleLabel()), cases.at(i).text);
        EXPECT_EQ(cell->timeLabel()->text(), QString());
    }
}

} // namespace
