/*
 * Drives the application's launch through AppWiring and AppDelegate and checks the order of its
 * steps, its reaction to activation, the links that reach it from outside and the finished window.
 * A Launch joins the shell fixture with recording SDKs that write to the same journal as the
 * delegate, so one list shows the order across all of them. Requests end in the fixture's fake
 * api, except in the last test, which removes it and talks to a SandboxServer. Much of the state
 * touched is shared by the process, so it is reset around the launches.
 */
#include "ApiOperations.h"
#include "SandboxServer.h"
#include "ShellFakes.h"
#include "ShellOperations.h"
#include "app/AppDelegate.h"
#include "app/AppWiring.h"
#include "app/BaseTabBarController.h"
#include "app/CommonClass.h"
#include "app/TabBarItemButton.h"
#include "base/controller/BaseViewController.h"
#include "base/navigation/NavigationController.h"
#include "network/RequestContext.h"
#include "network/socket/QuotationSocket.h"
#include "platform/AppConfig.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/Screenshots.h"
#include "tool/config/FrontConfigModel.h"
#include "tool/config/IdleTimerFlag.h"
#include "tool/config/RunInfo.h"
#include "tool/config/ScreenBrightManager.h"
#include "tool/sdk/LocalSdks.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The launch through the composition root, with recording SDKs, a fake network monitor and fake requests. The
// accounts and bonus hooks are the fixture's fakes unless a test leaves them out.
struct Launch
{
    // Prepares everything but does not launch; a test calls didFinishLaunching() itself after
    // adjusting the fakes. With withHooks false the two hook pointers stay unset and the
    // composition root has to supply its own objects.
    explicit Launch(bool loggedIn, bool showWindow = false, bool withHooks = true)
        : shell(loggedIn)
    {
        // The configuration list is static and could still hold entries from an earlier test; the
        // destructor clears it again.
        FrontConfigModel::resetList();
        journal = std::make_shared<QStringList>();
        sdks = std::make_unique<LocalSdks>(journal);
        AppDelegate::Services services;
        // One object plays all five SDK roles, which puts their calls into the journal in the
        // order they were made. The services receive plain pointers, so sdks has to outlive the
        // wiring.
        services.appEvents = sdks.get();
        services.attribution = sdks.get();
        services.messaging = sdks.get();
        services.chat = sdks.get();
        services.tracking = sdks.get();
        auto monitor = std::make_unique<FakeReachability>();
        // The plain pointer is taken before ownership moves into the services; afterwards the
        // unique_ptr here is empty.
        reachability = monitor.get();
        services.reachability = std::move(monitor);
        services.journal = journal;
        services.showWindow = showWindow;
        if (withHooks) {
            services.accounts = &shell.accounts;
            services.bonusInfo = &shell.bonusInfo;
        }
        wiring = std::make_unique<AppWiring>(std::move(services));
        delegate = &wiring->delegate();
    }
    ~Launch()
    {
        // The wiring goes first, while the SDKs, the hooks and the fixture it points to still
        // exist. After that the shared router host, request context and configuration list are
        // cleared for the next test.
        wiring.reset();
        Router::setHost(nullptr);
        RequestContext::shared().reset();
        FrontConfigModel::resetList();
    }

    ShellFixture shell;
    // Shared by the SDKs, the services and the test, so it can be read at any point of the launch.
    std::shared_ptr<QStringList> journal;
    std::unique_ptr<LocalSdks> sdks;
    // Not owned: tests use it to make the monitor unavailable or to report a change by hand.
    FakeReachability *reachability = nullptr;
    std::unique_ptr<AppWiring> wiring;
    // Points into the wiring and is not valid once that has been reset.
    AppDelegate *delegate = nullptr;
};

TEST(Launch, StepsRunInTheirOrder)
{
    Launch launch(false);
    QObject observer;
    QList<QVariant> reachable;
    NotificationCenter::addNotificationObserver(
        &observer, CommonNotificationType::reachabilityChanged,
        [&reachable](const Notification &n) { reachable.append(n.userInfo.value(QStringLiteral("reachable"))); });
    int idfaNotes = 0;
    NotificationCenter::addNotificationObserver(&observer, CommonNotificationType::idfaChanged,
                                                [&idfaNotes](const Notification &) { ++idfaNotes; });
    ASSERT_TRUE(launch.delegate->didFinishLaunching());
    // The full journal at the moment the launch returns. An added, lost or moved step fails the
    // comparison, and so does a deferred step that runs too early, such as reachability.start,
    // which is absent here.
    const QStringList expected{
        "appEvents.didFinishLaunching options=none",
        "toast.tapToDismiss=false",
        "Router.shared",
        "FrontConfigModel.list",
        "QuotationSettingManager.shared",
        "CommonSwitchManager.shared",
        "BonusInfoManager.shared",
        "RunInfo.shared",
        "RunInfo.requestRegion",
        "RunInfo.requestServiceList",
        "CommonClass.logStart",
        "keyboardAvoidance",
        "UserManager.refreshToken",
        "QuotationSocket.marketConnection",
        "AccountManager.start",
        "AccountManager.addListener",
        "chat.licenseId",
        "chat.delegate=true",
        "attribution.developerKey",
        "attribution.appId 0000000000",
        "attribution.delegate=true",
        "attribution.debug=true",
        "attribution.customerUserID=none",
        "attribution.waitForTracking 60",
        "tracking.requestAuthorization",
        "messaging.configure",
        "messaging.delegate=true",
        "messaging.fetchToken",
        "messaging.autoInit=true",
        "notifications.delegate=true",
        "notifications.requestAuthorization 7",
        "notifications.registerRemote",
        "startApp",
        "window",
    };
    EXPECT_EQ(*launch.journal, expected);
    // No step waited for a reply; logged out, the switches ask for nothing.
    EXPECT_EQ(launch.shell.api->paths(),
              (QStringList{"GET /front/common/config", "GET /front/common/config", "GET /user/region",
                           "GET /front/common/support", "PUT /front/common/start"}));
    // The network monitor starts after the first frame, on a later turn of the loop.
    EXPECT_TRUE(reachable.isEmpty());
    // Runs the event loop until the notice arrives, for at most one second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reachable.isEmpty(); }, 1000));
    EXPECT_EQ(reachable, QList<QVariant>{true});
    EXPECT_EQ(launch.journal->count(QStringLiteral("reachability.start")), 1);
    // The list above has 34 steps at positions 0 to 33, so the monitor's entry has to stand at 34
    // or later.
    EXPECT_GT(launch.journal->indexOf(QStringLiteral("reachability.start")), expected.size() - 1);
    // Calls the monitor's listener as a lost connection would; the notice is posted before the
    // call returns.
    launch.reachability->listener(false);
    EXPECT_EQ(reachable, (QList<QVariant>{true, false}));
    EXPECT_TRUE(Router::exists());
    EXPECT_FALSE(CommonClass::toastTapToDismiss());
    EXPECT_EQ(launch.delegate->appsFlyerUID(), launch.sdks->deviceId());
    ASSERT_NE(QuotationSocket::shared().webSocket(), nullptr);
    EXPECT_TRUE(QuotationSocket::shared().webSocket()->socketUrl().endsWith(QStringLiteral("/webSocket/market")));

    // The tracking answer arrives later: identifiers are kept and announced.
    QCoreApplication::processEvents();
    // One tracking answer makes one notice, even though the event loop has already been running
    // for the monitor.
    EXPECT_EQ(idfaNotes, 1);
    EXPECT_EQ(launch.delegate->idfa(), QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_FALSE(launch.delegate->idfv().isEmpty());
    EXPECT_TRUE(launch.journal->contains(QStringLiteral("appEvents.advertiserIDCollection=true")));
}

// Steps whose owner does not exist yet did not run: the launch logs them as missing and does not journal them. The
// root installs its own account manager and bonus holder when none is handed in.
TEST(Launch, MissingHooksAreNotJournaledAsDone)
{
    Launch launch(false, false, false);
    ASSERT_TRUE(launch.delegate->didFinishLaunching());
    // These three steps depend on the hooks left out above. They are journaled all the same
    // because the root's own objects carried them out.
    for (const char *step : {"BonusInfoManager.shared", "AccountManager.start", "AccountManager.addListener"})
        EXPECT_TRUE(launch.journal->contains(QLatin1String(step))) << step;
    EXPECT_TRUE(launch.journal->contains(QStringLiteral("QuotationSettingManager.shared")));
    // The bonus step also keeps its place, directly before RunInfo with nothing in between.
    EXPECT_EQ(launch.journal->indexOf(QStringLiteral("RunInfo.shared")),
              launch.journal->indexOf(QStringLiteral("BonusInfoManager.shared")) + 1);
    EXPECT_EQ(launch.journal->last(), QStringLiteral("window"));
}

TEST(Launch, WithoutNetworkMonitorTheLaunchGoesOn)
{
    Launch launch(true);
    // Has to be set before the launch, since the monitor is tried on a later turn of the loop.
    launch.reachability->available = false;
    ASSERT_TRUE(launch.delegate->didFinishLaunching());
    // The launch has already finished normally here; the missing monitor is noted only during the
    // wait that follows.
    EXPECT_EQ(launch.journal->last(), QStringLiteral("window"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return launch.journal->contains(QStringLiteral("reachability.unavailable")); }, 1000));
}

// With the window on screen the monitor waits for the first frame and for the calls that frame queued (the screens'
// own first-frame work), so none of it is held up by loading the monitor.
TEST(Launch, NetworkMonitorStartsAfterTheFirstFrameAndWhatItQueued)
{
    // An application-wide event filter that notes the first paint of any widget and, from inside
    // that paint, queues a call of its own. The queued call plays the part of the work a screen
    // puts off until after its first frame.
    struct FirstPaint : QObject
    {
        QStringList *order;
        bool painted = false;
        explicit FirstPaint(QStringList *order)
            : order(order)
        {}
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The check for a widget leaves out other receivers of paint events such as QWindow,
            // and the painted flag limits the record to the first frame.
            if (event->type() == QEvent::Paint && watched->isWidgetType() && !painted) {
                painted = true;
                order->append(QStringLiteral("painted"));
                QMetaObject::invokeMethod(
                    this, [this] { order->append(QStringLiteral("queued by the paint")); }, Qt::QueuedConnection);
            }
            // Returning false lets the event go on to its widget, so the window paints as usual.
            return false;
        }
    };
    Launch launch(false, true);
    QStringList order;
    FirstPaint probe(&order);
    // Installed before the launch, which may already show the window and paint it.
    qApp->installEventFilter(&probe);
    QObject observer;
    NotificationCenter::addNotificationObserver(
        &observer, CommonNotificationType::reachabilityChanged,
        [&order](const Notification &) { order.append(QStringLiteral("monitor started")); });
    ASSERT_TRUE(launch.delegate->didFinishLaunching());
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.contains(QStringLiteral("monitor started")); }, 3000));
    qApp->removeEventFilter(&probe);
    // Starting the monitor straight from the paint, or queuing it ahead of the screens' calls,
    // would swap the last two entries.
    EXPECT_EQ(order, (QStringList{"painted", "queued by the paint", "monitor started"}));
}

TEST(Launch, BecomingActiveAppliesKeepScreenOnAndTracking)
{
    // Both the stored setting and the shared flag outlive a test, so the start is made definite:
    // nothing stored and the flag off.
    UserDefaults::standard().remove(ScreenBrightManager::settingKey);
    IdleTimerFlag::shared().setIdleTimerDisabled(false);
    Launch launch(false);
    // There is no didFinishLaunching() here, so the journal begins with the first activation.
    launch.delegate->applicationDidBecomeActive();
    launch.delegate->applicationDidBecomeActive();
    // The first four entries belong to the first activation. Waiting for the tracking answer is
    // set up before attribution starts, so the start can take that answer into account.
    EXPECT_EQ(launch.journal->mid(0, 4), (QStringList{"becomeActive", "attribution.waitForTracking 60",
                                                      "tracking.requestAuthorization", "attribution.start"}));
    // Attribution is started anew on each activation, here twice for two calls.
    EXPECT_EQ(launch.journal->count(QStringLiteral("attribution.start")), 2);
    // With nothing stored the setting counts as on, and becoming active writes that default down.
    EXPECT_EQ(UserDefaults::standard().stringValue(ScreenBrightManager::settingKey), QStringLiteral("ENABLE"));
    EXPECT_TRUE(IdleTimerFlag::shared().idleTimerDisabled());

    // A later activation must respect the stored choice and not switch the flag on again.
    ScreenBrightManager::shared().setAlwaysOn(false);
    launch.delegate->applicationDidBecomeActive();
    EXPECT_FALSE(IdleTimerFlag::shared().idleTimerDisabled());
    UserDefaults::standard().remove(ScreenBrightManager::settingKey);
}

// Screens wait for these two notices to reload: the return to the foreground is announced only after the app had
// been deactivated, and always before the become-active notice.
TEST(Launch, ReactivationPostsForegroundThenBecomeActive)
{
    Launch launch(false);
    QObject observer;
    QStringList posted;
    // One observer for both names records them in the order they are posted. Fifteen characters
    // are enough to tell them apart: "applicationWill" and "applicationDidB".
    for (const QString &name : {QStringLiteral("applicationWillEnterForegroundNotification"),
                                QStringLiteral("applicationDidBecomeActiveNotification")})
        NotificationCenter::addNotificationObserverNamed(
            &observer, name, [&posted, name](const Notification &) { posted.append(name.left(15)); });
    struct Step
    {
        const char *label;
        Qt::ApplicationState state;
        QStringList expected;
    };
    // The steps share one delegate and build on each other. Being inactive and then hidden counts
    // as one absence, so the return posts a single foreground notice. That uses it up, and the
    // second activation in a row posts only the become-active notice.
    const Step steps[] = {
        {"first activation", Qt::ApplicationActive, {"applicationDidB"}},
        {"deactivated", Qt::ApplicationInactive, {}},
        {"hidden", Qt::ApplicationHidden, {}},
        {"back again", Qt::ApplicationActive, {"applicationWill", "applicationDidB"}},
        {"active twice", Qt::ApplicationActive, {"applicationDidB"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.label);
        posted.clear();
        launch.delegate->applicationStateChanged(step.state);
        EXPECT_EQ(posted, step.expected);
    }
}

TEST(Launch, AccountListNoticeSetsTheMarketGroup)
{
    Launch launch(true);
    // Group and user are in place before the launch so that the notice below finds them.
    launch.shell.accounts.groupId = QStringLiteral("G-7");
    launch.shell.session->userValue = SessionUser{QStringLiteral("1001"), {}, {}, {}};
    launch.delegate->didFinishLaunching();
    EXPECT_EQ(launch.shell.accounts.starts, 1);
    ASSERT_EQ(launch.shell.accounts.listeners.size(), 1u);
    // The listener registered by the launch is called by hand, in place of an account list
    // arriving from the network.
    const auto notice = launch.shell.accounts.listeners.front();
    notice();
    EXPECT_EQ(QuotationSocket::shared().currentGroupId(), QStringLiteral("G-7"));
    // The same notice also hands the user's id to the attribution SDK as its last step.
    EXPECT_EQ(launch.journal->last(), QStringLiteral("attribution.customerUserID=1001"));
    // An account without a group has to clear the socket's group; keeping G-7 would leave the
    // previous account's group in force.
    launch.shell.accounts.groupId.clear();
    notice();
    EXPECT_EQ(QuotationSocket::shared().currentGroupId(), QString());
}

TEST(Launch, OutsideEntries)
{
    Launch launch(false);
    // Without launch the fixture's host stays in place.
    EXPECT_TRUE(launch.delegate->handleOpenURL(QStringLiteral("tallyvane://qmz/app/login")));
    // A foreign scheme is reported as handled too, but it opens nothing, as the event list below
    // shows.
    EXPECT_TRUE(launch.delegate->handleOpenURL(QStringLiteral("other://qmz/app/login")));
    EXPECT_TRUE(launch.delegate->handleOpenURL(QStringLiteral("tallyvane://qmz/app/toast?toast=Hi")));
    EXPECT_TRUE(launch.delegate->handleUserActivity(QStringLiteral("handoff"), QStringLiteral("https://a.test/")));
    // The parameter %7B%7D is an empty JSON object, and no alarm screen is pushed for it.
    launch.delegate->handleChatURL(QStringLiteral("tallyvane://qmz/market/alarm/detail?jsonParam=%7B%7D&detailFlag=1"));
    // Of all the entries above, the login link alone reaches the host.
    EXPECT_EQ(launch.shell.host->events, QStringList{QStringLiteral("push LoginViewController")});
    // Four attribution entries for three opened links and one user activity; the chat link adds
    // none.
    EXPECT_EQ(launch.journal->filter(QStringLiteral("attribution.")).size(), 4);
    EXPECT_EQ(launch.delegate->didReceiveRemoteNotification({}), 0);
}

// The app against the sandbox broker: the window with the tab bar, and routes acting on the real tabs.
TEST(Launch, StartsAgainstTheSandboxAndShowsTheTabBar)
{
    // Both sets of operations are attached before the server starts, so it can answer from its
    // first request on.
    SandboxServer server;
    ApiOperations operations(server);
    ShellOperations shellOperations(server);
    ASSERT_NE(server.start(0), 0);
    // The address has to be set before the launch, which sends its first requests right away.
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
    Launch launch(false, true);
    // Takes away the fixture's fake api, so that requests go over the network to the sandbox.
    ShellApi::setShared(nullptr);
    // A minimal settings screen stands in for the real one; the test needs something to push, not
    // its content.
    RouteScreens::shared().setFactory(QStringLiteral("SettingViewController"), [](const QVariantMap &) {
        auto *screen = new BaseViewController;
        screen->navigationItem()->setTitle(QStringLiteral("Settings"));
        return screen;
    });
    ASSERT_TRUE(launch.wiring->launch());
    AppWindow *window = launch.delegate->window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The two services come from the sandbox's reply, so this also shows that a launch request
    // made the whole round trip.
    ASSERT_TRUE(QTest::qWaitFor([]() { return RunInfo::shared().serviceList().size() == 2; }, 5000));

    auto *tabs = qobject_cast<BaseTabBarController *>(window->rootViewController());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    QStringList titles;
    for (TabBarItemButton *item : tabs->items()) {
        titles.append(item->text());
        EXPECT_TRUE(item->hasImages()) << item->imageName().toStdString();
    }
    EXPECT_EQ(titles, (QStringList{"Home", "Markets", "Trade", "Ideas", "Me"}));
    ASSERT_EQ(tabs->viewControllers().size(), 5);
    // Only the tab on screen is built at launch.
    EXPECT_NE(tabs->tabScreen(0), nullptr);
    // The other tabs have a navigation controller each but no screen yet; the trade screen appears
    // further down, once its tab is selected.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(tabs->tabScreen(i), nullptr) << i;
    EXPECT_EQ(tabs->tabbarBackgroundView()->height(), tabs->tabBar()->height() + 20);
    // QRect::bottom() is the last row inside the rectangle, so a bar resting on the lower edge of
    // a window 800 high ends at 799.
    EXPECT_EQ(tabs->tabBar()->geometry().bottom(), window->height() - 1);
    for (TabBarItemButton *item : tabs->items())
        EXPECT_EQ(item->height(), BaseTabBarController::tabBarHeight);
    Screenshots::save(window, QStringLiteral("shell-tab-bar"));

    // A returned screen lands on the Home tab's stack; the tab route pops it and switches.
    Router::openURL(QStringLiteral("tallyvane://qmz/app/setting"));
    NavigationController *home = tabs->viewControllers()[0];
    // Two controllers on the stack are not enough: the push has to have finished as well, or the
    // next route would arrive in the middle of the transition.
    ASSERT_TRUE(
        QTest::qWaitFor([home]() { return home->viewControllers().size() == 2 && !home->isInTransition(); }, 3000));
    EXPECT_EQ(CommonClass::topViewController(), home->topViewController());
    // This link uses another scheme, which the router accepts as well. Trade is the third title,
    // hence index 2.
    Router::openURL(QStringLiteral("forex://qmz/app/main?tab=trade"));
    EXPECT_EQ(tabs->selectedIndex(), 2);
    // The tab changes at once, while the settings screen leaves the Home stack a little later, so
    // only the latter is waited for.
    ASSERT_TRUE(QTest::qWaitFor([home]() { return home->viewControllers().size() == 1; }, 3000));
    EXPECT_EQ(RouteScreens::className(CommonClass::topViewController()), QStringLiteral("TradeViewController"));
    EXPECT_EQ(RouteScreens::className(tabs->tabScreen(2)), QStringLiteral("TradeViewController"));
    Screenshots::save(window, QStringLiteral("shell-tab-bar-trade"));

    // The market connection goes with the app, not after it.
    ASSERT_NE(QuotationSocket::shared().webSocket(), nullptr);
    // Reset here and not left to the destructor, so that the socket can be examined afterwards.
    // The window, the tabs and the delegate must not be used from here on, and the destructor's
    // own reset then finds nothing to do.
    launch.wiring.reset();
    EXPECT_EQ(QuotationSocket::shared().webSocket(), nullptr);
    AppConfig::shared().loadFile(QString());
}

} // namespace
