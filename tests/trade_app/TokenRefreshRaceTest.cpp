#include "TradingDesk.h"
#include "app/AppSandbox.h"
#include "app/TabBarItemButton.h"
#include "class/account/manager/AccountManager.h"
#include "class/login/manager/UserManager.h"
#include "class/trade/controller/TradeViewController.h"
#include "class/trade/view/trade/TradeCardView.h"
#include "class/trade/view/trade/unlogin/TradeUnloginView.h"
#include "support/QStringPrinter.h"

#include <QLabel>

// A launch with a stored session renews its token while the user opens the Trade tab: the broker drops the old
// token at once, so the tab's first requests, sent with it, come back 402. They belong to the same session and must
// not end it.
namespace {

class TokenRefreshRaceTest : public AppSandbox
{
protected:
    void SetUp() override
    {
        AppSandbox::SetUp();
        if (!desk)
            desk = std::make_unique<TradingDesk>(*server, sandbox->api, &sandbox->simulator);
        // The real session.
        UserSession::setShared(nullptr);
    }
    // The session a former run stored: signed in before the launch.
    void storeSession()
    {
        RequestContext::shared().setTokenProvider([] { return UserManager::shared().token(); });
        const QString token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        UserManager::shared().login(token);
        ASSERT_TRUE(QTest::qWaitFor([] { return UserManager::shared().userModel().has_value(); }, 5000));
    }
    void TearDown() override
    {
        server->setReplyFilter({});
        if (UserManager::shared().isLoggedIn())
            UserManager::shared().logout();
        AppSandbox::TearDown();
    }
    static void TearDownTestSuite()
    {
        desk.reset();
        AppSandbox::TearDownTestSuite();
    }

    qsizetype refreshesHandled() const
    {
        return std::count_if(server->requestLog().begin(), server->requestLog().end(), [](const QString &line) {
            return line.startsWith(QLatin1String("PUT /user/auth/token/refresh"));
        });
    }

    static inline std::unique_ptr<TradingDesk> desk;
};

TEST_F(TokenRefreshRaceTest, TheTradeTabsFirstRequestsSurviveTheLaunchsTokenRefresh)
{
    struct Case
    {
        const char *label;
        int refreshReplyMs; // how late the new token reaches the app
        int expiryReplyMs;  // how late the 402s of the old token do
    } cases[] = {
        {"the 402s come back before the new token", 1200, 0},
        {"the 402s come back after the new token", 300, 1200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        storeSession();
        ASSERT_FALSE(HasFatalFailure());
        server->setReplyFilter([c](const SandboxRequest &request, SandboxReply &reply) {
            if (request.path == QLatin1String("/user/auth/token/refresh"))
                reply.delayMs = c.refreshReplyMs;
            else if (!reply.raw && reply.code == 402)
                reply.delayMs = c.expiryReplyMs;
        });
        const QString token = UserManager::shared().token();
        const qsizetype refreshes = refreshesHandled();
        launch();
        // The broker has renewed the token; the app has not heard yet. The user taps the Trade tab.
        ASSERT_TRUE(QTest::qWaitFor([&] { return refreshesHandled() > refreshes; }, 5000));
        ASSERT_EQ(UserManager::shared().token(), token);
        QWidget *tradeItem = tabs->items().at(2);
        QTest::mouseClick(tradeItem, Qt::LeftButton, {}, tradeItem->rect().center());
        auto *trade = qobject_cast<TradeViewController *>(tabs->tabScreen(2));
        ASSERT_NE(trade, nullptr);

        // The capital arrives under the new token, and the session is still the user's.
        EXPECT_TRUE(QTest::qWaitFor([] { return AccountManager::shared()->capitalModel().has_value(); }, 8000));
        // Every late reply is in.
        QTest::qWait(c.refreshReplyMs + c.expiryReplyMs);
        EXPECT_TRUE(UserManager::shared().isLoggedIn());
        EXPECT_NE(UserManager::shared().token(), token);
        EXPECT_FALSE(trade->unloginView() && trade->unloginView()->isVisible());
        ASSERT_NE(trade->cardView(), nullptr);
        EXPECT_FALSE(trade->cardView()->equityLabel()->text().isEmpty());
        EXPECT_EQ(tabs->presentedViewController(), nullptr);

        server->setReplyFilter({});
        wiring.reset();
        BasePopupViewGroup::shared().reset();
        UserManager::shared().logout();
    }
}

} // namespace
