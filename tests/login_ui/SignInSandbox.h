/*
 * Starts a test signed out on the phone sandbox and gives it helpers to drive the login screens as
 * a user would. prepareSession() installs the login hooks, ends any session and clears stored
 * keys; TearDown() removes the hooks again, since they are set on ViewController and not on the
 * fixture. In between, a test waits for a screen with topAs(), types or clicks, and fetches the
 * verification code with sentCode().
 */
#pragma once

#include "base/KitTestSupport.h"
#include "base/controller/BaseViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/table/TableView.h"
#include "base/view/table/TableViewCell.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/controller/LoginViewController.h"
#include "class/login/controller/RegisterFormViewController.h"
#include "class/login/manager/UserManager.h"
#include "class/login/model/CountrySelectModel.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "platform/UserDefaults.h"
#include "support/PhoneSandbox.h"
#include "support/Screenshots.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Signed out, with the login hooks of the app: the first gated screen asks for the login.
class SignInSandbox : public PhoneSandbox
{
protected:
    void prepareSession() override
    {
        ViewController::setLoginHooks(
            ViewController::LoginHooks{[] { return UserManager::shared().isLoggedIn(); },
                                       []() -> ViewController * { return new LoginViewController; }});
        if (UserManager::shared().isLoggedIn())
            UserManager::shared().logout();
        UserDefaults &defaults = UserDefaults::standard();
        for (const QString &key :
             {UserManager::loginMobileKey, RegisterFormViewController::quitRegisterKey, CountrySelectModel::historyKey})
            defaults.remove(key);
    }
    void TearDown() override
    {
        // The hooks stay set until the base class has finished its own teardown.
        PhoneSandbox::TearDown();
        ViewController::setLoginHooks({});
    }

    template <typename T> T *topAs(int timeoutMs = 3000)
    {
        T *found = nullptr;
        // Each poll refreshes found. A timeout returns null if the top screen is not a T, but can
        // return the screen while its transition still runs.
        waitFor([&] { return (found = qobject_cast<T *>(top())) != nullptr && !nav->isInTransition(); }, timeoutMs);
        return found;
    }
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    static void clickBarItem(ViewController *screen, bool right)
    {
        auto *item = qobject_cast<KitButton *>(right ? screen->navigationItem()->rightBarButtonItem()
                                                     : screen->navigationItem()->leftBarButtonItem());
        // ASSERT_NE leaves only this helper, so the calling test carries on after the failure.
        ASSERT_NE(item, nullptr);
        click(item);
    }
    // Clicks the row of a table where the user sees it.
    static void clickRow(TableView *table, IndexPath path)
    {
        QWidget *target = table->cellForRow(path);
        ASSERT_NE(target, nullptr);
        click(target);
    }
    // The code the broker "sent" (it only logs it and keeps it for tests).
    QString sentCode(const QString &dest, const QString &type)
    {
        std::optional<QString> code;
        waitFor([&] { return (code = api->users().lastCode(dest, type)).has_value(); }, 3000);
        // No code within 3000 ms gives an empty string, not a failure.
        return code.value_or(QString());
    }
    void shot(const QString &name) { Screenshots::save(phone.window.get(), QStringLiteral("signin-") + name); }
};
