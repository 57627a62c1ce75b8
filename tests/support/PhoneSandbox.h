#pragma once

#include "ApiOperations.h"
#include "SandboxServer.h"
#include "base/KitTestSupport.h"
#include "base/controller/BaseViewController.h"
#include "base/navigation/NavigationController.h"
#include "class/login/manager/UserManager.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A fresh broker per test (its users start with the demo user only) with the real session's requests, and a phone
// window whose root is a plain home screen. prepareSession() signs in or out before the home screen shows.
class PhoneSandbox : public ::testing::Test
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
        prepareSession();
        if (HasFatalFailure())
            return;
        home = new BaseViewController;
        home->setObjectName(QStringLiteral("home"));
        nav = phone.setRoot(new NavigationController(home));
        ASSERT_TRUE(waitFor([this] { return home->isVisible(); }));
    }
    void TearDown() override
    {
        if (UserManager::shared().isLoggedIn())
            UserManager::shared().logout();
        RequestContext::shared().reset();
    }
    virtual void prepareSession() {}

    ViewController *top() const { return nav->viewControllers().back(); }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    std::unique_ptr<SandboxServer> server;
    std::unique_ptr<ApiOperations> api;
    QStringList toasts;
    PhoneWindow phone;
    BaseViewController *home = nullptr;
    NavigationController *nav = nullptr;
};
