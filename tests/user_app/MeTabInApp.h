/*
 * Brings the app up against the in-process server, signs in with a demo token and gives the tests
 * short steps for moving between screens. SetUp prepares the operations and the settings, then a
 * test calls launch(), signs in if it needs a user, and opens the tab, which has to come before
 * the row and logout helpers. The screen helpers return null when a wait runs out, so a test
 * checks the pointer before using it. The two operations objects are static and keep their state
 * from one test to the next until the suite ends.
 */
#pragma once

#include "ChatDeskOperations.h"
#include "MeOperations.h"
#include "app/AppSandbox.h"
#include "base/controller/BaseTableViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/OneLineLabel.h"
#include "base/view/collection/CollectionView.h"
#include "base/view/table/TableView.h"
#include "base/view/table/TableViewCell.h"
#include "class/login/manager/UserManager.h"
#include "class/user/controller/SettingViewController.h"
#include "class/user/controller/UserViewController.h"
#include "class/user/controller/setting/ServiceListViewController.h"
#include "class/user/view/UserUnloginView.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "support/AppDriving.h"
#include "support/Screenshots.h"
#include "tool/chat/CustomerChatDesk.h"

#include <QLabel>
#include <QTest>

// The running app against the in-process broker with the Me tab's operations and the support desk, signed in for
// real where a test asks.
class MeTabInAppTest : public AppDriving<AppSandbox>
{
protected:
    // The base class goes first, since the lines after it use its server and sandbox. The settings
    // are written here so that they are in place before a test launches the app.
    void SetUp() override
    {
        AppSandbox::SetUp();
        // Built by the first test and kept for the rest of the suite, so whatever a test changes
        // in it has to be put back by that test.
        if (!me)
            me = std::make_unique<MeOperations>(*server, sandbox->api);
        if (!chatDesk)
            chatDesk = std::make_unique<ChatDeskOperations>(*server, 50);
        AppConfig::shared().setValue(QLatin1String(CustomerChatDesk::EndpointSetting),
                                     QString(server->baseUrl() + QStringLiteral("/sandbox/chat")));
        // The real session: the Me tab reads the user the session loads.
        UserSession::setShared(nullptr);
        // The tests compare English texts, and one of them stores "de" under this key, so the
        // language is set again before each test.
        UserDefaults::standard().setString(QStringLiteral("kAppLanguageKey"), QStringLiteral("en"));
    }
    // Logging out comes before the sandbox is taken down, so the shared user manager carries no
    // user into the next test. The language is reset last, because the localization object is
    // shared as well.
    void TearDown() override
    {
        if (UserManager::shared().isLoggedIn())
            UserManager::shared().logout();
        AppSandbox::TearDown();
        Localization::shared().setLanguage(QStringLiteral("en"));
    }
    // The operations were made from the base class's server, so they are released before the base
    // class ends the suite.
    static void TearDownTestSuite()
    {
        me.reset();
        chatDesk.reset();
        AppSandbox::TearDownTestSuite();
    }

    // The ASSERT macros need a function returning void, and a failed one leaves this helper only.
    // The calling test carries on, so it still has to check what it gets afterwards.
    void signInForReal()
    {
        const QString token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        UserManager::shared().login(token);
        // A login is complete for the tests once the user model has arrived, not when login()
        // returns.
        ASSERT_TRUE(QTest::qWaitFor([] { return UserManager::shared().userModel().has_value(); }, 5000));
    }
    // The Me tab in front with its first load done.
    UserViewController *openMeTab()
    {
        tabs->setSelectedIndex(4);
        auto *user = waitFront<UserViewController>();
        // Both conditions are needed: no load may be pending, and the first cell must be laid out,
        // because the tests go straight on to read or tap it.
        if (!user || !QTest::qWaitFor(
                         [user] {
                             return user->pendingLoads() == 0 && user->collection()->cellForItem({0, 0});
                         },
                         5000))
            return nullptr;
        return user;
    }
    QWidget *row(TableView *table, int section, int row) const { return table->cellForRow(IndexPath{section, row}); }
    // Taps a row and waits for the screen of that class in front.
    QWidget *tapRow(ViewController *screen, TableView *table, int section, int r, const char *expected)
    {
        QWidget *cell = row(table, section, r);
        if (!cell)
            return nullptr;
        tap(cell);
        // The screen is recognised by its object name, so expected has to match that name exactly.
        // Settling afterwards lets the transition finish before the caller taps again.
        if (!QTest::qWaitFor(
                [&] {
                    return front<ViewController>() && front<ViewController>()->objectName() == QLatin1String(expected);
                },
                5000) ||
            !settle())
            return nullptr;
        Q_UNUSED(screen);
        return front<ViewController>();
    }
    // The customer-service list from the logged-out Me tab, its two groups shown.
    ServiceListViewController *openServiceList(UserViewController *user)
    {
        tap(user->unloginView()->serviceButton());
        auto *service = waitFront<ServiceListViewController>();
        // The groups arrive after the screen does, so a row tapped on the screen's arrival alone
        // might not be there yet.
        if (!service || !QTest::qWaitFor([&] { return service->groups().size() == 2; }, 5000) || !settle())
            return nullptr;
        return service;
    }
    // The "Tips" alert saying content, shot and closed with its one button; with content empty, none shows.
    void closeTipsAlert(const QString &content, const char *shot)
    {
        AlertActionPopupView *alert = content.isEmpty() ? shownAlert() : nullptr;
        if (content.isEmpty()) {
            EXPECT_EQ(alert, nullptr);
            return;
        }
        // The predicate also stores the alert it finds, so the checks below work on the same alert
        // that ended the wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = shownAlert()) != nullptr; }, 3000));
        EXPECT_EQ(alert->titleL()->text(), QStringLiteral("Tips"));
        EXPECT_TRUE(alert->contentL()->text().contains(content)) << alert->contentL()->text().toStdString();
        ASSERT_EQ(alert->actionButtons().size(), 1u);
        Screenshots::save(wiring->window(), QLatin1String(shot));
        tap(alert->actionButtons().front());
        // The alert has to be gone before the helper returns, or it would still be in front when
        // the next row is tapped.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() == nullptr; }, 3000));
    }
    // The settings' Log out, confirmed: back on the Me tab's root.
    void logOutInTheSettings(UserViewController *user)
    {
        tap(user->settingButton());
        auto *settings = waitFront<SettingViewController>();
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(settings->logoutButton(), nullptr);
        tap(settings->logoutButton());
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() != nullptr; }, 3000));
        // Of the two buttons the last one confirms; the count is checked first so that back() is
        // known to be that second button.
        const auto &buttons = shownAlert()->actionButtons();
        ASSERT_EQ(buttons.size(), 2u);
        tap(buttons.back());
        ASSERT_TRUE(QTest::qWaitFor([&] { return front<UserViewController>() != nullptr; }, 5000));
    }
    // Needs a screen in front that sits in a navigation controller. It pops one screen, so a test
    // that went two deep calls it twice.
    void back()
    {
        front<ViewController>()->navigationController()->popViewController(false);
        ASSERT_TRUE(settle());
    }

    static inline std::unique_ptr<MeOperations> me;
    static inline std::unique_ptr<ChatDeskOperations> chatDesk;
};
