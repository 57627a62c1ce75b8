/*
 * Walks one signed-in user through the real app in a single test: launch, log in, switch to the Me
 * tab, then open each invitation page by tapping its entry. Pages load after they appear, so each
 * step waits for its screen and then for the data it checks. The server-side reward and invitation
 * objects are static: the first SetUp builds them, and they stay until the suite ends, so what one
 * test claims is still claimed for a later one.
 */
#include "InviteOperations.h"
#include "RewardOperations.h"
#include "app/AppSandbox.h"
#include "base/controller/NavigationItem.h"
#include "base/view/KitButton.h"
#include "base/view/collection/CollectionView.h"
#include "class/invite/controller/InviteCashHistoryViewController.h"
#include "class/invite/controller/InviteFriendCashViewController.h"
#include "class/invite/controller/InviteProgressViewController.h"
#include "class/invite/controller/InviteViewController.h"
#include "class/invite/controller/InviteeViewController.h"
#include "class/invite/view/FriendsCashViews.h"
#include "class/invite/view/HomeIntroducerPathView.h"
#include "class/invite/view/InviteHomeViews.h"
#include "class/login/manager/UserManager.h"
#include "class/user/controller/UserViewController.h"
#include "class/user/view/UserCentreCells.h"
#include "support/AppDriving.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "support/core/SandboxLogin.h"

#include <QLabel>

// The invitation pages in the running app: the Me tab's guide bar and its invite entry, and from the invite home
// every invitation page by taps.
namespace {

class InviteInAppTest : public AppDriving<AppSandbox>
{
protected:
    void SetUp() override
    {
        AppSandbox::SetUp();
        // SetUp runs before each test, but this branch runs once per suite. Testing rewards alone
        // is enough because both objects are made together, rewards first since invites is built
        // on it.
        if (!rewards) {
            rewards = std::make_unique<RewardOperations>(*server, sandbox->api);
            invites = std::make_unique<InviteOperations>(*server, sandbox->api, *rewards);
        }
        UserSession::setShared(nullptr);
    }
    void TearDown() override
    {
        // A test that stopped before its login arrives here signed out, hence the check.
        if (UserManager::shared().isLoggedIn())
            UserManager::shared().logout();
        AppSandbox::TearDown();
    }
    static void TearDownTestSuite()
    {
        // Reverse order of construction: invites was given a reference to rewards, and both were
        // given the server, so they go before the base's suite teardown.
        invites.reset();
        rewards.reset();
        AppSandbox::TearDownTestSuite();
    }
    // Gives null both when the expected screen never comes to the front and when the app does not
    // settle, so callers assert on the result before using it.
    template <typename T> T *openFrom(QWidget *entry)
    {
        tap(entry);
        T *screen = waitFront<T>();
        return screen && settle() ? screen : nullptr;
    }
    // The assertion ends only this helper; the calling test carries on after a failure here.
    void back()
    {
        front<ViewController>()->navigationController()->popViewController(false);
        ASSERT_TRUE(settle());
    }

    static inline std::unique_ptr<RewardOperations> rewards;
    static inline std::unique_ptr<InviteOperations> invites;
};

TEST_F(InviteInAppTest, MeTabGuideAndEveryInvitationPage)
{
    launch();
    const QString token = sandboxDemoToken();
    ASSERT_FALSE(token.isEmpty());
    UserManager::shared().login(token);
    tabs->setSelectedIndex(4);
    auto *user = waitFront<UserViewController>();
    ASSERT_NE(user, nullptr);

    // The guide bar of the welcome journey stands in the Me tab: the demo user still has the trial voucher.
    HomeIntroducerPathView *bar = nullptr;
    // The lookup repeats on each poll and leaves its result in bar, so once the wait succeeds the
    // pointer is set and visible.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (bar = user->collection()->findChild<HomeIntroducerPathView *>()) && bar->isVisible(); }, 5000));
    EXPECT_EQ(bar->actionButton()->text(), "use");
    EXPECT_TRUE(bar->contentLabel()->text().contains("$100"));
    Screenshots::save(wiring->window(), QStringLiteral("me-tab-guide-and-invite"));

    UserVerticalItemCell *entry = nullptr;
    for (auto *cell : user->collection()->findChildren<UserVerticalItemCell *>())
        if (cell->isVisible() && cell->titleLabel()->text() == "Invite friends")
            entry = cell;
    ASSERT_NE(entry, nullptr);
    auto *home = openFrom<InviteViewController>(entry);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->dataModel().has_value(); }, 5000));
    EXPECT_EQ(home->friendCashView()->valueLabel()->text(), "$12.50");

    // The friend cash entry is found by its object name, so renaming that widget makes the lookup
    // return null.
    auto *cash = openFrom<InviteFriendCashViewController>(home->findChild<QWidget *>("friendCashEntry"));
    ASSERT_NE(cash, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cash->orv_datas().size() == 3; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cash->dataView()->cashLabel()->text().contains("$12.50"); }, 5000));
    tap(cash->dataView()->cashButton());
    // The disabled button is the sign that the claim of $12.50 went through; the home's $0.00
    // below depends on it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cash->dataView()->cashButton()->isEnabled(); }, 5000));
    auto *history = openFrom<InviteCashHistoryViewController>(cash->navigationItem()->rightBarButtonItem());
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return history->orv_datas().size() == 3; }, 5000));
    // Two pops, history to cash and cash to home; home stayed beneath them on the stack, so its
    // pointer is used again.
    back();
    back();
    // The claimed cash leaves the home's figure when the user comes back to it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return home->friendCashView()->valueLabel()->text() == "$0.00"; }, 5000));
    ASSERT_NE(openFrom<InviteProgressViewController>(home->findChild<QWidget *>("inviteProgressEntry")), nullptr);
    back();
    ASSERT_NE(openFrom<InviteeViewController>(home->findChild<QWidget *>("inviteeEntry")), nullptr);
}

} // namespace
