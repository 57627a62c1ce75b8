#pragma once

#include "ApiOperations.h"
#include "SandboxServer.h"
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
#include "support/Screenshots.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A fresh broker per test (its users start with the demo user only), the real session and a phone window whose
// first screen asks for the login.
class SignInSandbox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server = std::make_unique<SandboxServer>();
        ASSERT_NE(server->start(0), 0);
        api = std::make_unique<ApiOperations>(*server);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server->baseUrl());
        RequestContext::shared().setTokenProvider([] { return UserManager::shared().token(); });
        RequestContext::shared().setToastSink([this](const QString &text) { toasts << text; });
        ViewController::setLoginHooks(
            ViewController::LoginHooks{[] { return UserManager::shared().isLoggedIn(); },
                                       []() -> ViewController * { return new LoginViewController; }});
        if (UserManager::shared().isLoggedIn())
            UserManager::shared().logout();
        UserDefaults &defaults = UserDefaults::standard();
        for (const QString &key :
             {UserManager::loginMobileKey, RegisterFormViewController::quitRegisterKey, CountrySelectModel::historyKey})
            defaults.remove(key);
        home = new BaseViewController;
        home->setObjectName(QStringLiteral("home"));
        nav = phone.setRoot(new NavigationController(home));
        ASSERT_TRUE(waitFor([this] { return home->isVisible(); }));
    }
    void TearDown() override
    {
        if (UserManager::shared().isLoggedIn())
            UserManager::shared().logout();
        ViewController::setLoginHooks({});
        RequestContext::shared().reset();
    }

    ViewController *top() const { return nav->viewControllers().back(); }
    template <typename T> T *topAs(int timeoutMs = 3000)
    {
        T *found = nullptr;
        waitFor([&] { return (found = qobject_cast<T *>(top())) != nullptr && !nav->isInTransition(); }, timeoutMs);
        return found;
    }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    static void clickBarItem(ViewController *screen, bool right)
    {
        auto *item = qobject_cast<KitButton *>(right ? screen->navigationItem()->rightBarButtonItem()
                                                     : screen->navigationItem()->leftBarButtonItem());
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
        return code.value_or(QString());
    }
    void shot(const QString &name) { Screenshots::save(phone.window.get(), QStringLiteral("signin-") + name); }

    std::unique_ptr<SandboxServer> server;
    std::unique_ptr<ApiOperations> api;
    QStringList toasts;
    PhoneWindow phone;
    BaseViewController *home = nullptr;
    NavigationController *nav = nullptr;
};
