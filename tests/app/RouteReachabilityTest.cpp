/*
 * Opens the routes of the route table in a running app and checks that each leads to what its row
 * states: a pushed screen, a popup, a tab, a toast, a module page, a log line or nothing. One test
 * walks the table signed in, the other takes the login-gated rows logged out. The rows of a test
 * share one app, so reset() brings it back to the Home tab's root before a route is opened. The
 * log sink set in SetUp fills a static list, which the checks read and reset() empties.
 */
#include "AppSandbox.h"
#include "app/CommonClass.h"
#include "app/WebViewLoader.h"
#include "app/router/Router.h"
#include "base/popup/BasePopupView.h"
#include "base/view/KitButton.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/controller/LoginViewController.h"
#include "class/login/controller/LoginWithEmailViewController.h"
#include "class/login/manager/UserManager.h"
#include "network/LinkQuery.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "support/RouteTable.h"
#include "support/Screenshots.h"
#include "tool/pagehost/ui/EngineViewController.h"

#include <QFileInfo>
#include <QLabel>

#include <algorithm>
#include <set>

namespace {

using namespace RouteTable;

// A static list, so the sink's lambda can reach it without a capture. It outlives a single test,
// and a check on it is meaningful only after reset() has cleared it.
QStringList &logLines()
{
    static QStringList lines;
    return lines;
}

class RouteReachabilityTest : public AppSandbox
{
protected:
    void SetUp() override
    {
        AppSandbox::SetUp();
        // The page module built with the app, as the program finds it beside itself.
        AppConfig::shared().setValue(QStringLiteral("pagemodule/path"), QStringLiteral(ORV_PAGE_MODULE));
        Logger::setSink([](LogLevel, const QString &line) { logLines().append(line); });
    }
    void TearDown() override
    {
        // The sink goes before the sandbox does, so lines logged during the shutdown are not added
        // to logLines().
        Logger::setSink(nullptr);
        AppSandbox::TearDown();
    }

    // A hidden popup can still be a child of the window, so visibility decides and not mere
    // existence.
    QList<BasePopupView *> shownPopups() const
    {
        QList<BasePopupView *> out;
        for (BasePopupView *popup : wiring->window()->findChildren<BasePopupView *>()) {
            if (popup->isVisible())
                out.append(popup);
        }
        return out;
    }
    // Texts of the visible toasts, found by object name. A toast without a label has no text to
    // compare and is left out.
    QStringList shownToasts() const
    {
        QStringList out;
        for (QWidget *toast : wiring->window()->findChildren<QWidget *>(QStringLiteral("toast"))) {
            if (toast->isVisible() && toast->findChild<QLabel *>())
                out.append(toast->findChild<QLabel *>()->text());
        }
        return out;
    }
    // Back to the Home tab's root with nothing over it.
    void reset()
    {
        // The loop walks a list returned by value, so hiding a popup does not change the list
        // under it.
        for (BasePopupView *popup : shownPopups())
            popup->hide();
        ASSERT_TRUE(QTest::qWaitFor([this] { return shownPopups().isEmpty(); }, 3000));
        // Deleted rather than waited out: a toast still visible from the last row would turn up in
        // shownToasts() for the next one.
        for (QWidget *toast : wiring->window()->findChildren<QWidget *>(QStringLiteral("toast")))
            delete toast;
        // The stacks of all tabs go back to their roots, without animation, before tab 0 is
        // selected. expectShows() relies on a Home stack of exactly one controller.
        for (NavigationController *stack : tabs->viewControllers())
            stack->popToRootViewController(false);
        tabs->setSelectedIndex(0);
        ASSERT_TRUE(settle());
        QTest::qWait(20);
        // Cleared last, so lines logged while the old screens were being put away are not taken
        // for the next route's.
        logLines().clear();
    }
    // What the row says its route shows, on the Home tab's stack.
    void expectShows(const Row &row, NavigationController *home, const QString &name)
    {
        // The meaning of this text depends on the case: a class name for a screen or popup, an
        // index and a class name for a tab, the message for a toast, the initial route for a
        // module page, and the logged screen name for one not built yet. Shows::nothing does not
        // read it.
        const QString what = QLatin1String(row.what);
        switch (row.shows) {
        case Shows::screen: {
            // The root plus one pushed controller makes 2. A route that opened nothing leaves 1,
            // and one that pushed twice gives 3.
            ASSERT_EQ(home->viewControllers().size(), 2u);
            QWidget *front = CommonClass::topViewController();
            ASSERT_NE(front, nullptr);
            EXPECT_STREQ(front->metaObject()->className(), row.what);
            EXPECT_FALSE(tabs->isTabBarShown()) << "a pushed screen hides the tab bar";
            Screenshots::save(wiring->window(), QStringLiteral("app-route-") + name);
            break;
        }
        case Shows::popup: {
            const auto popups = shownPopups();
            ASSERT_EQ(popups.size(), 1);
            EXPECT_STREQ(popups.first()->metaObject()->className(), row.what);
            // A popup lies over the root without being pushed, so the stack stays at 1.
            EXPECT_EQ(home->viewControllers().size(), 1u);
            break;
        }
        case Shows::tab: {
            // The text is split at its first space: "1 FooPage" gives index 1 here and the class
            // name "FooPage" below.
            EXPECT_EQ(tabs->selectedIndex(), what.section(u' ', 0, 0).toInt());
            QWidget *front = CommonClass::topViewController();
            ASSERT_NE(front, nullptr);
            EXPECT_EQ(QString::fromLatin1(front->metaObject()->className()), what.section(u' ', 1));
            EXPECT_TRUE(tabs->isTabBarShown());
            break;
        }
        case Shows::toast:
            // The whole list is compared, so a second toast or a missing one fails the row just as
            // a wrong text does.
            EXPECT_EQ(shownToasts(), QStringList{what});
            EXPECT_EQ(home->viewControllers().size(), 1u);
            break;
        case Shows::modulePage: {
            ASSERT_EQ(home->viewControllers().size(), 2u);
            auto *engine = qobject_cast<EngineViewController *>(CommonClass::topViewController());
            ASSERT_NE(engine, nullptr);
            EXPECT_EQ(engine->initialRoute(), what);
            ASSERT_NE(engine->pageView(), nullptr);
            EXPECT_EQ(engine->pageView()->objectName(), QStringLiteral("lumenRoot")) << "the real page module";
            EXPECT_TRUE(shownToasts().isEmpty());
            Screenshots::save(wiring->window(), QStringLiteral("app-route-") + name);
            break;
        }
        case Shows::notBuiltYet:
            // On failure the lines logged since the last reset() are printed, which shows what the
            // router reported instead.
            EXPECT_TRUE(loggedMissing(what)) << logLines().join(u'\n').toStdString();
            EXPECT_EQ(home->viewControllers().size(), 1u);
            EXPECT_TRUE(shownPopups().isEmpty());
            break;
        case Shows::nothing:
            EXPECT_EQ(home->viewControllers().size(), 1u);
            EXPECT_EQ(tabs->selectedIndex(), 0);
            EXPECT_TRUE(shownPopups().isEmpty());
            EXPECT_TRUE(shownToasts().isEmpty());
            // No screen name in this filter, unlike in loggedMissing(): a missing-screen line
            // about any screen fails the row.
            EXPECT_TRUE(logLines().filter(QStringLiteral("route screen not available")).isEmpty());
            break;
        }
    }
    bool loggedMissing(const QString &screen) const
    {
        // The closing quote is part of the pattern, so a search for Foo does not match a line
        // about FooBar.
        return !logLines().filter(QStringLiteral("\"route screen not available\", \"") + screen + u'"').isEmpty();
    }
};

TEST_F(RouteReachabilityTest, EveryRouteOpensItsRealScreenOrSaysItIsNotBuilt)
{
    signIn();
    launch();
    EXPECT_FALSE(WebViewLoader::isLoaded()) << "the launch loads no web engine";
    // True if at least one candidate library file exists on disk. It decides whether the web row
    // is run and what isLoaded() has to say at the end.
    const bool webBuilt = std::any_of(WebViewLoader::candidates().cbegin(), WebViewLoader::candidates().cend(),
                                      [](const QString &path) { return QFileInfo::exists(path); });
    std::set<RouterType> covered;
    // The address has a ? and an = of its own, so it goes through LinkQuery::component() before it
    // takes the place of $WEB inside a route's query.
    const QString web = LinkQuery::component(server->baseUrl() + QStringLiteral("/h5/help.html?a=1"));
    for (const Row &row : routeTable) {
        const QString name = RouterTypes::caseName(row.route);
        SCOPED_TRACE(name.toStdString());
        // Recorded ahead of the skip below, so the web route counts as covered even where there is
        // no web library.
        covered.insert(row.route);
        if (row.route == RouterType::web && !webBuilt)
            continue; // a build without Qt WebEngine has no web page to show
        reset();
        NavigationController *home = tabs->viewControllers().at(0);
        const QString what = QLatin1String(row.what);
        QString query = QLatin1String(row.query);
        query.replace(QStringLiteral("$WEB"), web);
        Router::openType(row.route, query.isEmpty() ? std::nullopt : std::optional<QString>(query));
        // Entry checks ask the broker first; everything else acts at once.
        if (row.shows == Shows::notBuiltYet)
            (void)QTest::qWaitFor([&] { return loggedMissing(what); }, 3000); // checked below
        if (row.shows == Shows::screen || row.shows == Shows::modulePage)
            (void)QTest::qWaitFor([&] { return home->viewControllers().size() > 1; }, 3000); // checked below
        ASSERT_TRUE(settle());

        expectShows(row, home, name);
    }
    // A set takes each route once: with one route left out of the table its size is one less than
    // allCases().
    EXPECT_EQ(covered.size(), RouterTypes::allCases().size()) << "every route has one row";
    // The comparison serves both kinds of build: loaded where the library exists, still not loaded
    // where the web row was skipped.
    EXPECT_EQ(WebViewLoader::isLoaded(), webBuilt) << "the first web page loaded the web view library";
}

// Logged out, every route that needs a user shows the login screen; a login there (by e-mail, typed and clicked)
// returns to the screen it covered and opens nothing more.
TEST_F(RouteReachabilityTest, LoginGatedRoutesShowOnlyTheLoginScreen)
{
    // The real session, as the composition root installs it (the test program's own installation is taken away).
    UserSession::setShared(nullptr);
    UserSession::install({});
    // The manager is shared by the whole process and may still hold a user, with whom the gates
    // would let the routes through.
    if (UserManager::shared().isLoggedIn())
        UserManager::shared().logout();
    launch();
    // The addresses are compared: the installed session has to be the UserManager itself, as the
    // logins below are read from it.
    ASSERT_EQ(&UserSession::shared(), static_cast<UserSession *>(&UserManager::shared()));
    // The sign-in routes themselves open their screens for a logged-out user, returning to the screen in front.
    for (const auto &[route, screen] : {std::pair{RouterType::login, "LoginViewController"},
                                        std::pair{RouterType::register_, "RegisterViewController"}}) {
        SCOPED_TRACE(screen);
        reset();
        NavigationController *home = tabs->viewControllers().at(0);
        Router::openType(route);
        ASSERT_TRUE(settle());
        auto *front = qobject_cast<BaseLoginOrRegisterViewController *>(CommonClass::topViewController());
        ASSERT_NE(front, nullptr);
        EXPECT_STREQ(front->metaObject()->className(), screen);
        EXPECT_EQ(front->fromVc.data(), home->viewControllers().front());
        Screenshots::save(wiring->window(), QStringLiteral("app-route-logged-out-") + RouterTypes::caseName(route));
    }
    int gated = 0;
    for (const Row &row : routeTable) {
        // The rows are picked by asking gate(), not from a list kept here, so a row whose route
        // becomes gated is tested without a change to this loop.
        if (RouterTypes::gate(row.route) != RouteGate::login)
            continue;
        ++gated;
        const QString name = RouterTypes::caseName(row.route);
        SCOPED_TRACE(name.toStdString());
        reset();
        NavigationController *home = tabs->viewControllers().at(0);
        QString query = QLatin1String(row.query);
        Router::openType(row.route, query.isEmpty() ? std::nullopt : std::optional<QString>(query));
        ASSERT_TRUE(settle());
        auto *login = qobject_cast<LoginViewController *>(CommonClass::topViewController());
        ASSERT_NE(login, nullptr) << "logged out: the login screen";
        // The root and the login make 2; a third controller would mean that the route's own screen
        // was pushed as well.
        EXPECT_EQ(home->viewControllers().size(), 2u);
        EXPECT_EQ(login->fromVc.data(), home->viewControllers().front());

        // Over to e-mail login by its bar item, then type and click.
        auto *toEmail = qobject_cast<KitButton *>(login->navigationItem()->rightBarButtonItem());
        ASSERT_NE(toEmail, nullptr);
        QTest::mouseClick(toEmail, Qt::LeftButton);
        ASSERT_TRUE(settle());
        auto *email = qobject_cast<LoginWithEmailViewController *>(CommonClass::topViewController());
        ASSERT_NE(email, nullptr);
        QTest::keyClicks(email->emailT(), QLatin1String(ApiOperations::DemoEmail));
        QTest::keyClicks(email->passwordT(), QLatin1String(ApiOperations::DemoPassword));
        logLines().clear();
        QTest::mouseClick(email->loginB(), Qt::LeftButton);
        // Two waits follow each other, since the user can be logged in before the login screen has
        // left the stack.
        ASSERT_TRUE(QTest::qWaitFor([] { return UserManager::shared().isLoggedIn(); }, 5000));
        // The gate leaves; the route is not remembered, so the screen it covered is in front again.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !qobject_cast<BaseLoginOrRegisterViewController *>(CommonClass::topViewController()); },
            5000));
        ASSERT_TRUE(settle());
        EXPECT_EQ(home->viewControllers().size(), 1u) << "nothing opened after the login";
        EXPECT_EQ(CommonClass::topViewController(), home->viewControllers().front());
        EXPECT_TRUE(shownPopups().isEmpty());
        // The next row needs a logged-out user again, or its route would pass the gate and no
        // login screen would come.
        UserManager::shared().logout();
    }
    // Keeps the loop from passing without having checked anything: at least 21 gated rows must
    // have been walked.
    EXPECT_GT(gated, 20);
}

} // namespace
