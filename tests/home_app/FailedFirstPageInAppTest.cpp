#include "HomeOperations.h"
#include "InviteOperations.h"
#include "MeOperations.h"
#include "RewardOperations.h"
#include "app/TradingAppSandbox.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "class/community/controller/AnalysisViewController.h"
#include "class/community/controller/ProfitPostViewController.h"
#include "class/follow/controller/FollowNavigation.h"
#include "class/follow/controller/GeniusInfoViewController.h"
#include "class/follow/controller/GeniusTranscationViewController.h"
#include "class/home/controller/news/NewsViewController.h"
#include "class/invite/controller/InviteProgressViewController.h"
#include "class/user/controller/message/MessagePagingViewController.h"
#include "platform/Localization.h"
#include "support/AppDriving.h"

#include <QWindow>

// Lists whose first page failed, in the running app: the network error shows with no retry of its own, and a pull
// (a finger's drag down the list) asks again, lists the rows and takes the error away.
namespace {

class FailedFirstPageInAppTest : public AppDriving<TradingAppSandbox>
{
protected:
    void prepareBroker() override
    {
        if (!home) {
            home = std::make_unique<HomeOperations>(*server);
            me = std::make_unique<MeOperations>(*server, sandbox->api);
            rewards = std::make_unique<RewardOperations>(*server, sandbox->api);
            invites = std::make_unique<InviteOperations>(*server, sandbox->api, *rewards);
        }
        // Sandbox replies of the failing path become a server error.
        server->setReplyFilter([this](const SandboxRequest &request, SandboxReply &reply) {
            if (!failing.isEmpty() && request.path == failing)
                reply = SandboxReply::error(500, QStringLiteral("Server busy"));
        });
    }
    void TearDown() override
    {
        server->setReplyFilter({});
        TradingAppSandbox::TearDown();
    }
    static void TearDownTestSuite()
    {
        invites.reset();
        rewards.reset();
        me.reset();
        home.reset();
        TradingAppSandbox::TearDownTestSuite();
    }

    template <typename T> T *pushed(T *screen)
    {
        tabs->selectedViewController()->pushViewController(screen, false);
        return waitFront<T>() == screen ? screen : nullptr;
    }
    // A finger's drag down the list, from its upper third (below any bar over it), through the window.
    void pullDown(TableView *table)
    {
        QWindow *window = wiring->window()->windowHandle();
        const QPoint from = table->mapTo(wiring->window(), QPoint(table->width() / 2, table->height() / 3));
        const QPoint to = from + QPoint(0, 360);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i)
            QTest::mouseMove(window, from + (to - from) * i / 12);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    }

    QString failing;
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
        std::function<BaseTableViewController *()> open;
    };
    const Case cases[] = {
        {"news", "/news/list", [this] { return pushed(new NewsViewController); }},
        {"invite progress", "/activity/invite/inviteesList",
         [this] { return pushed(new InviteProgressViewController); }},
        {"announcements", "/front/message/notice/list",
         [this]() -> BaseTableViewController * {
             auto *centre = pushed(new MessagePagingViewController);
             BaseTableViewController *list = nullptr;
             [[maybe_unused]] const bool made = QTest::qWaitFor(
                 [&] { return centre && (list = centre->findChild<MessageListViewController *>()) != nullptr; },
                 5000);
             return list;
         }},
        {"market analyses", "/news/analysis/list", [this] { return pushed(new AnalysisViewController); }},
        {"profit posts", "/front/common/profitPost", [this] { return pushed(new ProfitPostViewController); }},
        {"a master's latest orders", "/follow/order/masterOrderList",
         [this]() -> BaseTableViewController * {
             FollowNavigation::openMaster(desk->follow.masters().first().userId);
             auto *profile = waitFront<GeniusInfoViewController>();
             return profile ? profile->findChild<GeniusTranscationViewController *>() : nullptr;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        failing = QString::fromLatin1(c.path);
        BaseTableViewController *list = c.open();
        ASSERT_NE(list, nullptr);
        TableView *table = list->orv_table();
        PageLoadView *error = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                error = PageLoadView::pageLoadView(table);
                return error && error->config() && !error->config()->isLoading;
            },
            5000));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(error->config()->titleAttr.has_value());
        EXPECT_EQ(error->config()->titleAttr->string(), localized(QStringLiteral("Load_Tip_NetError")));
        EXPECT_FALSE(error->actionButton()->isVisible()) << "no retry of its own";

        failing.clear();
        pullDown(table);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list->orv_datas().isEmpty(); }, 5000)) << "the pull asked again";
        EXPECT_TRUE(QTest::qWaitFor([&] { return PageLoadView::pageLoadView(table) == nullptr; }, 3000))
            << "the error goes with the rows";
        tabs->selectedViewController()->popToRootViewController(false);
        ASSERT_TRUE(settle());
    }
}

} // namespace
