#include "CommunitySandbox.h"
#include "base/popup/BasePopupView.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/community/controller/AnalysisSubscription.h"
#include "class/community/controller/AnalysisViewController.h"
#include "class/community/controller/CommunityViewController.h"
#include "class/community/view/AnalyseCell.h"
#include "class/home/view/news/NewsCell.h"
#include "platform/NotificationCenter.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "tool/config/CommonSwitchManager.h"

#include <QJsonArray>
#include <QTest>

namespace {

class AnalysisScreensTest : public CommunitySandbox
{
protected:
    AnalyseCell *cellFor(AnalysisViewController *page, qint64 id) const
    {
        for (TableViewCell *visible : page->orv_table()->visibleCells()) {
            auto *cell = qobject_cast<AnalyseCell *>(visible);
            if (cell && cell->model() && cell->model()->id == id)
                return cell;
        }
        return nullptr;
    }
    static void tap(QWidget *view) { QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center()); }
    CommunityOperations::Analysis *serverAnalysis(qint64 id)
    {
        for (CommunityOperations::Analysis &a : community->analyses)
            if (a.id == id)
                return &a;
        return nullptr;
    }
};

class LoggedOutAnalysisTest : public AnalysisScreensTest
{
protected:
    bool signedIn() const override { return false; }
};

// The tab's three pages with the analyses in the middle; the route's page choice; the message dot.
TEST_F(AnalysisScreensTest, CommunityTabPagesAndBadge)
{
    cacheCatalogue({"FOREX", "METAL"});
    auto *tab = push(new CommunityViewController);
    ASSERT_EQ(tab->controllers.size(), 3u);
    EXPECT_EQ(tab->titles, (QStringList{"Live streaming", "Market analysis", "News"}));
    EXPECT_EQ(tab->listAt(1), static_cast<PagingViewListViewDelegate *>(tab->analysisPage()));
    EXPECT_EQ(tab->segmented()->selectedIndex(), 0) << "the live list shows first";

    tab->selectSegmentIndex(1);
    WAIT_TRUE(tab->segmented()->selectedIndex() == 1);
    tab->selectSegmentIndex(7);
    EXPECT_EQ(tab->segmented()->selectedIndex(), 1) << "an unknown page leaves the page";
    AnalysisViewController *page = tab->analysisPage();
    WAIT_TRUE(page->orv_datas().size() == 20);
    Screenshots::save(phone.window.get(), QStringLiteral("community-analysis"));

    struct Step
    {
        int count;
        bool dot;
    } steps[] = {{3, true}, {0, false}, {1, true}, {99, true}, {-2, false}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.count);
        tab->unreadCountChanged(s.count);
        QWidget *dot = badgeView(tab->messageB());
        EXPECT_EQ(dot && !dot->isHidden(), s.dot);
        // The dot goes with the bar item, whole, at the bell's corner.
        if (dot && s.dot) {
            EXPECT_EQ(dot->parentWidget(), tab->messageB()->parentWidget());
            EXPECT_TRUE(dot->parentWidget()->rect().contains(dot->geometry()));
        }
    }
    tap(tab->messageB());
    EXPECT_EQ(opened, QStringList{"tallyvane://qmz/message/list"});
}

// Pages of 20 per category, a tap on a category starts it over, and a like shows at once and sticks.
TEST_F(AnalysisScreensTest, CategoriesPagesAndLikes)
{
    cacheCatalogue({"FOREX", "METAL"});
    auto *page = push(new AnalysisViewController);
    ASSERT_NE(page->filter(), nullptr);
    EXPECT_EQ(page->orv_table()->refreshHeader() != nullptr, true);
    WAIT_TRUE(page->orv_datas().size() == 20);
    EXPECT_EQ(page->rowAt(0)->name, "EURUSD");
    page->loadNextPage();
    WAIT_TRUE(page->orv_datas().size() == 26);
    // The list has no end: a short page leaves the footer asking, and a page past the last appends nothing.
    EXPECT_FALSE(page->paging().hasNoMore());
    page->loadNextPage();
    WAIT_TRUE(!page->paging().isLoading() && page->paging().pageNo() == 3);
    EXPECT_EQ(page->orv_datas().size(), 26);

    ASSERT_EQ(page->filter()->cells().size(), 2);
    tap(page->filter()->cells().at(1));
    WAIT_TRUE(page->orv_datas().size() == 2);
    EXPECT_EQ(page->rowAt(0)->name, "XAUUSD");
    EXPECT_EQ(page->paging().pageNo(), 1);
    EXPECT_EQ(page->listModel().selectedCategory()->categoryCode, "METAL");

    const qint64 gold = page->rowAt(0)->id;
    WAIT_TRUE(cellFor(page, gold) != nullptr);
    AnalyseCell *cell = cellFor(page, gold);
    EXPECT_EQ(cell->likeView()->textL()->text(), "0");
    tap(cell->likeView());
    cell = cellFor(page, gold);
    EXPECT_EQ(cell->likeView()->textL()->text(), "1") << "the like shows before the reply";
    EXPECT_EQ(cell->likeImageName(), "icon_analyse_like_selected");
    WAIT_TRUE(serverAnalysis(gold)->support == 1);
    Screenshots::save(phone.window.get(), QStringLiteral("community-analysis-liked"));

    tap(cellFor(page, gold)->likeView());
    WAIT_TRUE(serverAnalysis(gold)->support == 0);
    EXPECT_EQ(cellFor(page, gold)->likeView()->textL()->text(), "0");
    EXPECT_FALSE(page->rowAt(0)->supportFlag);

    // The server no longer knows the analysis: the like goes back once the refusal comes.
    community->analyses.removeIf([gold](const CommunityOperations::Analysis &a) { return a.id == gold; });
    tap(cellFor(page, gold)->likeView());
    EXPECT_EQ(cellFor(page, gold)->likeView()->textL()->text(), "1");
    WAIT_TRUE(cellFor(page, gold)->likeView()->textL()->text() == "0");
    EXPECT_FALSE(page->rowAt(0)->supportFlag);
    EXPECT_EQ(page->rowAt(0)->support, 0);
}

// The category strip stays in reach while a list loads and after one failed: nothing covers it. A failed first page
// shows the network error on the list, without a retry; another category then loads as usual.
TEST_F(AnalysisScreensTest, CategoryStripStaysInReachWhileTheListLoadsOrFails)
{
    cacheCatalogue({"FOREX", "METAL"});
    server->setReplyFilter([](const SandboxRequest &request, SandboxReply &reply) {
        if (request.path == QLatin1String("/news/analysis/list"))
            reply.delayMs = 400;
    });
    auto *page = push(new AnalysisViewController);
    ASSERT_EQ(page->filter()->cells().size(), 2);
    ASSERT_TRUE(page->paging().isLoading()) << "the first category's page is on its way";
    EXPECT_EQ(PageLoadView::pageLoadView(page), nullptr);
    tapOnScreen(page->filter()->cells().at(1));
    ASSERT_TRUE(page->listModel().selectedCategory().has_value());
    EXPECT_EQ(page->listModel().selectedCategory()->categoryCode, "METAL") << "the tap reached the strip";
    WAIT_TRUE(!page->paging().isLoading());
    EXPECT_EQ(page->orv_datas().size(), 2) << "the metals' page, the first category's dropped";
    EXPECT_EQ(page->rowAt(0)->name, "XAUUSD");

    server->setReplyFilter({});
    community->setFailing(QStringLiteral("analysis"), true);
    auto *failed = push(new AnalysisViewController);
    expectNetworkErrorWithoutRetry(failed->orv_table());
    EXPECT_EQ(PageLoadView::pageLoadView(failed), nullptr);
    Screenshots::save(phone.window.get(), QStringLiteral("community-analysis-failed"));

    community->setFailing(QStringLiteral("analysis"), false);
    tapOnScreen(failed->filter()->cells().at(1));
    WAIT_TRUE(failed->orv_datas().size() == 2);
    WAIT_TRUE(PageLoadView::pageLoadView(failed->orv_table()) == nullptr);
}

// Without a category there is nothing to ask for: the controls end and the page number stays.
TEST_F(AnalysisScreensTest, NoCategoryNeitherAdvancesNorHangs)
{
    cacheCatalogue({});
    community->setFailing(QStringLiteral("analysis"), false);
    // The broker's catalogue is empty too.
    QuotationManager::shared().categorySymbolList.clear();
    server->setHandler(QStringLiteral("GET"), QStringLiteral("/symbol/category/list"),
                       [](const SandboxRequest &) { return SandboxReply::envelope(QJsonArray()); });
    auto *page = push(new AnalysisViewController);
    // Whatever the catalogue's answer, nothing is there to ask for.
    QTest::qWait(100);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        page->loadNextPage();
        page->refreshFirstPage();
        EXPECT_FALSE(page->paging().isLoading());
        EXPECT_EQ(page->paging().pageNo(), 0);
        EXPECT_FALSE(page->orv_table()->refreshFooter()->isRefreshing());
        EXPECT_FALSE(page->orv_table()->refreshHeader()->isRefreshing());
    }
    EXPECT_TRUE(page->orv_datas().isEmpty());
}

// A symbol's page asks by symbol, has no strip and no pull-to-refresh, and follows subscription notices.
TEST_F(AnalysisScreensTest, SymbolPageAndSubscriptionNotices)
{
    auto *page = new AnalysisViewController;
    page->symbolCode = QStringLiteral("EURUSD");
    push(page);
    EXPECT_EQ(page->filter(), nullptr);
    EXPECT_EQ(page->orv_table()->refreshHeader(), nullptr);
    WAIT_TRUE(page->orv_datas().size() == 7);
    for (int i = 0; i < page->orv_datas().size(); ++i)
        EXPECT_EQ(page->rowAt(i)->name, "EURUSD");

    NotificationCenter::shared().post(CommonNotificationType::analyzeSubscribeStateChanged,
                                      {{"symbolCode", "EURUSD"}, {"status", true}});
    EXPECT_FALSE(page->rowAt(0)->isSubscribed()) << "a status that is no switch status changes nothing";

    // Subscribing from a row: the broker keeps it and every row of the symbol shows it.
    WAIT_TRUE(!page->orv_table()->visibleCells().empty());
    auto *cell = qobject_cast<AnalyseCell *>(page->orv_table()->visibleCells().front());
    ASSERT_NE(cell, nullptr);
    tap(cell->subcribeView());
    WAIT_TRUE(page->rowAt(6) && page->rowAt(6)->isSubscribed());
    EXPECT_TRUE(detail->isSymbolSwitchOn("EURUSD", "NEWS_ANALYSIS"));
    cell = qobject_cast<AnalyseCell *>(page->orv_table()->visibleCells().front());
    EXPECT_EQ(cell->subscribeImageName(), "icon_analyse_subscribe_selected");
    WAIT_TRUE(!phone.window->findChildren<BasePopupView *>(QStringLiteral("analysisSubscribed")).isEmpty());
    Screenshots::save(phone.window.get(), QStringLiteral("community-analysis-subscribed"));
}

// The push switch: the busy screen always ends; "Success" only when the server took the change.
TEST_F(AnalysisScreensTest, PushSwitchSaysSuccessOnlyWhenTaken)
{
    CommonSwitchManager::shared().loadSwitches();
    WAIT_TRUE(CommonSwitchManager::shared().issetted());
    // Toasts stay for their time, so the test can read them.
    KitAnimation::setScale(1);
    const QString success = QStringLiteral("Success");
    shell->setRefuseSwitchUpdates(true);
    AnalysisSubscription::openPushSwitch();
    EXPECT_TRUE(ScreenLock::isLocked(home));
    WAIT_TRUE(!ScreenLock::isLocked(home));
    QTest::qWait(50);
    EXPECT_FALSE(labelShows(success));

    shell->setRefuseSwitchUpdates(false);
    AnalysisSubscription::openPushSwitch();
    WAIT_TRUE(!ScreenLock::isLocked(home) && labelShows(success));
    KitAnimation::setScale(0);
}

// A like or a subscription without a user sends nothing.
TEST_F(LoggedOutAnalysisTest, RowActionsNeedAUser)
{
    cacheCatalogue({"METAL"});
    auto *page = push(new AnalysisViewController);
    WAIT_TRUE(page->orv_datas().size() == 2);
    const qint64 gold = page->rowAt(0)->id;
    page->likeAnalysis(gold);
    page->subscribeAnalysis(*page->rowAt(0));
    QTest::qWait(100);
    EXPECT_EQ(serverAnalysis(gold)->support, 0);
    EXPECT_FALSE(page->rowAt(0)->supportFlag);
    EXPECT_FALSE(detail->isSymbolSwitchOn("XAUUSD", "NEWS_ANALYSIS"));
}

// Texts from the server are shown as they are: markup in them draws nothing of its own.
TEST(ServerTextTest, AnalysisRowShowsMarkupAsText)
{
    AnalyseCell cell;
    cell.setupIfNeeded();
    AnalyseModel model;
    model.name = QStringLiteral("<i>EURUSD</i>");
    model.content = QStringLiteral("<b>Buy</b> <img src=\"x.png\"> now");
    cell.setModel(model);
    for (QLabel *label : {cell.titleLabel(), cell.contentLabel()}) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_TRUE(label->text().startsWith(u'<'));
    }
}

} // namespace
