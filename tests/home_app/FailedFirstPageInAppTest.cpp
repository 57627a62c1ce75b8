/*
 * Runs the trading app against a sandbox server and checks how its list screens take a failing
 * page request. A reply filter turns the replies for one chosen path into errors, and a toast sink
 * records the messages. The test walks a table of screens: it opens each with its path failing,
 * lets the path work again for a first pull, then fails it for a second one. The backend
 * operations are shared by the suite and filled once, while the filter and the sink are undone
 * after each test.
 */
#include "HomeOperations.h"
#include "InviteOperations.h"
#include "MeOperations.h"
#include "OfflineOrderOperations.h"
#include "RewardOperations.h"
#include "WithdrawOperations.h"
#include "app/TradingAppSandbox.h"
#include "app/router/Router.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "class/capital/controller/CapitalRecordViewController.h"
#include "class/community/controller/AnalysisViewController.h"
#include "class/community/controller/ProfitPostViewController.h"
#include "class/follow/controller/FollowNavigation.h"
#include "class/follow/controller/GeniusInfoViewController.h"
#include "class/follow/controller/GeniusTranscationViewController.h"
#include "class/home/controller/news/NewsViewController.h"
#include "class/invite/controller/InviteProgressViewController.h"
#include "class/reward/controller/CashBackRecordsViewController.h"
#include "class/reward/controller/CashBonusViewController.h"
#include "class/reward/controller/IntegralRecordViewController.h"
#include "class/reward/controller/RedPackageViewController.h"
#include "class/user/controller/message/MessagePagingViewController.h"
#include "network/RequestContext.h"
#include "platform/Localization.h"
#include "support/AppDriving.h"

#include <QWindow>

// Lists whose first page failed, in the running app: the list's failed state (the network error, or an empty list)
// shows with no retry of its own, and a pull (a finger's drag down the list) asks again, lists the rows and takes the
// state away. A pull that fails then keeps the rows and toasts.
namespace {

// A test sets the failing path, opens a screen with one of the helpers, drags its list with
// pullDown() and reads the recorded toasts. The helpers return null when the screen or tab is not
// reached, so the caller must check before using the result.
class FailedFirstPageInAppTest : public AppDriving<TradingAppSandbox>
{
protected:
    void prepareBroker() override
    {
        // The pointer is static, so it is null only until the suite's first set-up. Without this
        // guard a later call would build the operations anew and add the records a second time.
        if (!home) {
            home = std::make_unique<HomeOperations>(*server);
            me = std::make_unique<MeOperations>(*server, sandbox->api);
            rewards = std::make_unique<RewardOperations>(*server, sandbox->api);
            // Takes a reference to the rewards, which therefore have to be created first.
            invites = std::make_unique<InviteOperations>(*server, sandbox->api, *rewards);
            offline = std::make_unique<OfflineOrderOperations>(*server, sandbox->api);
            withdrawals = std::make_unique<WithdrawOperations>(*server, sandbox->api, desk->trade);
            // A record in each money list and a cash-bonus message.
            offline->add(true, QStringLiteral("SUCCESS"), QStringLiteral("100"));
            WithdrawOperations::Order order;
            order.withdrawNo = QStringLiteral("WD1");
            order.channelId = WithdrawOperations::channels().first().id;
            order.money = QStringLiteral("10");
            // The order is put straight into the demo user's list, with no withdrawal made through
            // the app.
            withdrawals->desk(MarketOperations::demoUser()).orders.append(order);
            EXPECT_NE(sandbox->api.ledger(MarketOperations::demoUser())
                          .post(Ledger::Kind::CashBonus, 15, QStringLiteral("First deposit bonus")),
                      nullptr);
        }
        // Sandbox replies of the failing path become a server error.
        server->setReplyFilter([this](const SandboxRequest &request, SandboxReply &reply) {
            // The path is read at each request, so a test turns the failure on and off just by
            // assigning the member. An empty text lets every reply through, and the match is
            // exact: a longer or shorter path is not affected.
            if (!failing.isEmpty() && request.path == failing)
                reply = SandboxReply::error(500, QStringLiteral("Server busy"));
        });
    }
    void SetUp() override
    {
        TradingAppSandbox::SetUp();
        // Every toast of the request road, still shown as the app shows them.
        RequestContext::shared().setToastSink([this](const QString &text) {
            // Recorded first, then shown, so the toast still appears on the screen as usual.
            toasts.append(text);
            CommonClass::showToast(text);
        });
    }
    void TearDown() override
    {
        // The sink and the filter both capture this fixture object, and the shared request context
        // outlives it. Both are replaced before the base class takes the rest down.
        RequestContext::shared().setToastSink([](const QString &text) { CommonClass::showToast(text); });
        server->setReplyFilter({});
        TradingAppSandbox::TearDown();
    }
    static void TearDownTestSuite()
    {
        // Roughly the reverse of creation: invites go before the rewards they refer to, and all of
        // the operations go before the base class ends the suite, since they were built on its
        // server.
        withdrawals.reset();
        offline.reset();
        invites.reset();
        rewards.reset();
        me.reset();
        home.reset();
        TradingAppSandbox::TearDownTestSuite();
    }

    template <typename T> T *pushed(T *screen)
    {
        // Pushed without animation. The wait then confirms that this very screen is in front, not
        // just another one of the same type.
        tabs->selectedViewController()->pushViewController(screen, false);
        return waitFront<T>() == screen ? screen : nullptr;
    }
    // The list of a tab of a paging screen just pushed.
    BaseTableViewController *tabOf(BaseNormalPagingViewController *screen, int tab)
    {
        // Passes on the null of a failed pushed(), and also covers a tab index past the last
        // controller. The cast below gives null too when the tab does not hold a table list.
        if (!screen || int(screen->controllers.size()) <= tab)
            return nullptr;
        return dynamic_cast<BaseTableViewController *>(screen->controllers.at(std::size_t(tab)));
    }
    // The capital records through their route, on the tab whose title is tapped, once the pager has slid it in.
    BaseTableViewController *capitalRecordsTab(int tab)
    {
        Router::openType(RouterType::history, QString());
        auto *page = waitFront<CapitalRecordViewController>();
        BaseTableViewController *list = tabOf(page, tab);
        // Checked before the tap, because the title bar is reached through the page, which may be
        // null.
        if (!list)
            return nullptr;
        SegmentedTitleBar *bar = page->segmented();
        tap(bar, bar->itemFrame(tab).center().toPoint());
        // Being visible is not enough, as a tab can be visible while it is still sliding. Its left
        // edge at x = 0 of the window means it has arrived.
        const bool shown = QTest::qWaitFor(
            [&] { return list->isVisible() && list->mapTo(wiring->window(), QPoint()).x() == 0; }, 5000);
        return shown ? list : nullptr;
    }
    // A finger's drag down the list, from its upper third (below any bar over it), through the window.
    void pullDown(TableView *table)
    {
        QWindow *window = wiring->window()->windowHandle();
        // Mapped to window coordinates, because the events are sent to the native window and not
        // to the table.
        const QPoint from = table->mapTo(wiring->window(), QPoint(table->width() / 2, table->height() / 3));
        const QPoint to = from + QPoint(0, 360);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        // Twelve moves of 30 pixels: i = 1 is 30 below the start and i = 12 is 360 below it,
        // exactly the release point. The list thus sees a drag that grows, not a single jump.
        for (int i = 1; i <= 12; ++i)
            QTest::mouseMove(window, from + (to - from) * i / 12);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    }

    // The request path whose replies are turned into errors; empty means none.
    QString failing;
    QStringList toasts;
    // Static because they hold state on the server side that has to last from one test to the
    // next. They are created in prepareBroker() and released in TearDownTestSuite().
    static inline std::unique_ptr<OfflineOrderOperations> offline;
    static inline std::unique_ptr<WithdrawOperations> withdrawals;
    static inline std::unique_ptr<HomeOperations> home;
    static inline std::unique_ptr<MeOperations> me;
    static inline std::unique_ptr<RewardOperations> rewards;
    static inline std::unique_ptr<InviteOperations> invites;
};

TEST_F(FailedFirstPageInAppTest, APullLoadsTheRowsAndTakesTheErrorAway)
{
    struct Case
    {
        const char *label;
        const char *path;
        // Called when the path is already failing. It returns the list to drag, or null if the
        // screen did not come up.
        std::function<BaseTableViewController *()> open;
        // The text key of the state a failed first page shows.
        const char *failedState = "Load_Tip_NetError";
    };
    // A case without a fourth value expects the network error. The others get the same error 500
    // but show the empty-list text, so on those screens a failed first page reads like a list with
    // no rows.
    const Case cases[] = {
        {"news", "/news/list", [this] { return pushed(new NewsViewController); }},
        {"invite progress", "/activity/invite/inviteesList",
         [this] { return pushed(new InviteProgressViewController); }, "Load_Tip_Empty"},
        {"announcements", "/front/message/notice/list",
         [this]() -> BaseTableViewController * {
             // The list may be created after the screen is in front, so the wait looks for the
             // child again on each round and stores it as it goes. If the screen is null, the wait
             // runs out and the list stays null.
             auto *centre = pushed(new MessagePagingViewController);
             BaseTableViewController *list = nullptr;
             [[maybe_unused]] const bool made = QTest::qWaitFor(
                 [&] { return centre && (list = centre->findChild<MessageListViewController *>()) != nullptr; }, 5000);
             return list;
         },
         "Load_Tip_Empty"},
        {"market analyses", "/news/analysis/list", [this] { return pushed(new AnalysisViewController); }},
        {"profit posts", "/front/common/profitPost", [this] { return pushed(new ProfitPostViewController); }},
        {"a master's latest orders", "/follow/order/masterOrderList",
         [this]() -> BaseTableViewController * {
             // This list sits inside the master's profile, so the profile is opened through its
             // navigation and the list is then found among its children.
             FollowNavigation::openMaster(desk->follow.masters().first().userId);
             auto *profile = waitFront<GeniusInfoViewController>();
             return profile ? profile->findChild<GeniusTranscationViewController *>() : nullptr;
         }},
        {"coupons", "/redpackage/available", [this] { return tabOf(pushed(new RedPackageViewController), 0); },
         "Load_Tip_Empty"},
        {"cash bonus messages", "/front/message/list", [this] { return pushed(new CashBonusViewController); },
         "Load_Tip_Empty"},
        {"points records", "/integral/integralRecord",
         [this] { return tabOf(pushed(new IntegralRecordViewController), 0); }, "Load_Tip_Empty"},
        {"cashback records", "/activity/bonus/bonusRecord",
         [this] { return tabOf(pushed(new CashBackRecordsViewController), 0); }, "Load_Tip_Empty"},
        {"withdrawal records", "/pay/withdraw/common/records", [this] { return capitalRecordsTab(0); }},
        {"deposit records", "/pay/order/orderList", [this] { return capitalRecordsTab(1); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Set before the screen opens, so that its very first page request already gets the error.
        failing = QString::fromLatin1(c.path);
        BaseTableViewController *list = c.open();
        ASSERT_NE(list, nullptr);
        TableView *table = list->orv_table();
        PageLoadView *error = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Looked up again on each round, since the view may not exist yet. A view that is
                // still loading does not count: only the state after the answer is checked below.
                error = PageLoadView::pageLoadView(table);
                return error && error->config() && !error->config()->isLoading;
            },
            5000));
        ASSERT_TRUE(settle());
        // ASSERT, because the next line reads through the optional.
        ASSERT_TRUE(error->config()->titleAttr.has_value());
        EXPECT_EQ(error->config()->titleAttr->string(), localized(QLatin1String(c.failedState)));
        EXPECT_TRUE(error->isVisible());
        // Either form is accepted: no button at all, or one that is hidden.
        EXPECT_TRUE(!error->actionButton() || !error->actionButton()->isVisible()) << "no retry of its own";

        // The path has to work again before the drag, as the drag is what sends the next request.
        failing.clear();
        pullDown(table);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list->orv_datas().isEmpty(); }, 5000)) << "the pull asked again";
        // Waited for separately, since the view may go a moment after the rows arrive.
        EXPECT_TRUE(QTest::qWaitFor([&] { return PageLoadView::pageLoadView(table) == nullptr; }, 3000))
            << "the state goes with the rows";

        // A pull that fails keeps the rows and says so.
        const qsizetype shown = list->orv_datas().size();
        // With no rows, the later check that the count is unchanged would prove nothing.
        ASSERT_GT(shown, 0);
        // The failed first page may have left the same "Server busy" text here, which would
        // satisfy the wait below before the second pull has failed.
        toasts.clear();
        failing = QString::fromLatin1(c.path);
        pullDown(table);
        EXPECT_TRUE(QTest::qWaitFor([&] { return toasts.contains(QStringLiteral("Server busy")); }, 5000));
        // The toast alone does not show that the list is done with the failure, so the count is
        // taken after paging has stopped loading and pending events have run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list->paging().isLoading(); }, 3000));
        QCoreApplication::processEvents();
        EXPECT_EQ(list->orv_datas().size(), shown);
        EXPECT_EQ(PageLoadView::pageLoadView(table), nullptr) << "nothing covers the rows";
        // Cleared before going back, so that requests sent on the way to the root screen are
        // answered normally. The next case then starts from the root of the tab, with nothing left
        // on top of it.
        failing.clear();
        tabs->selectedViewController()->popToRootViewController(false);
        ASSERT_TRUE(settle());
    }
}

} // namespace
