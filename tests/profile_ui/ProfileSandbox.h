#pragma once

#include "ApiOperations.h"
#include "SandboxServer.h"
#include "base/KitTestSupport.h"
#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/controller/BaseViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/table/TableView.h"
#include "base/view/textfield/CocoaTextField.h"
#include "base/view/textfield/CodeButton.h"
#include "class/login/manager/UserManager.h"
#include "extension/ui/Palette.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "support/Screenshots.h"
#include "support/core/SandboxLogin.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A fresh broker per test, its demo user signed in with a loaded user model, and a phone window whose root is a
// plain home screen; the screen under test is pushed on it as its openers do.
class ProfileSandbox : public ::testing::Test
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
        const QString token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        UserManager::shared().login(token);
        WAIT_TRUE(UserManager::shared().userModel().has_value());
        home = new BaseViewController;
        home->setObjectName(QStringLiteral("home"));
        nav = phone.setRoot(new NavigationController(home));
        WAIT_TRUE(home->isVisible());
    }
    void TearDown() override
    {
        if (UserManager::shared().isLoggedIn())
            UserManager::shared().logout();
        RequestContext::shared().reset();
    }

    template <typename T> T *push(T *screen)
    {
        nav->pushViewController(screen, false);
        waitFor([&] { return screen->isVisible() && !nav->isInTransition(); });
        return screen;
    }
    ViewController *top() const { return nav->viewControllers().back(); }
    CocoaTextField *field(QWidget *screen, const char *name) const
    {
        return screen->findChild<CocoaTextField *>(QLatin1String(name));
    }
    static BaseHintOnBorderFieldCell *rowOf(CocoaTextField *f)
    {
        for (QWidget *w = f; w; w = w->parentWidget())
            if (auto *cell = qobject_cast<BaseHintOnBorderFieldCell *>(w))
                return cell;
        return nullptr;
    }
    static bool inError(CocoaTextField *f) { return rowOf(f)->outlineColor() == Palette::red(); }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    static void retype(CocoaTextField *f, const QString &text)
    {
        f->setFocus();
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, text);
    }
    bool toastShows(const QString &text) const
    {
        for (QLabel *l : phone.window->findChildren<QLabel *>())
            if (l->isVisible() && l->text() == text)
                return true;
        return false;
    }
    void shot(const QString &name)
    {
        QTest::qWait(400); // the field hints and error lines fade in
        Screenshots::save(phone.window.get(), QStringLiteral("profile-") + name);
    }
    QString demoNickname() const { return api->users().findByEmail(QStringLiteral("demo@veltra.test"))->nickname; }
    QString demoPassword() const { return api->users().findByEmail(QStringLiteral("demo@veltra.test"))->password; }

    std::unique_ptr<SandboxServer> server;
    std::unique_ptr<ApiOperations> api;
    QStringList toasts;
    PhoneWindow phone;
    BaseViewController *home = nullptr;
    NavigationController *nav = nullptr;
};
