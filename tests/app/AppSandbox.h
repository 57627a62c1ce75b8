#pragma once

#include "ApiOperations.h"
#include "CommunityOperations.h"
#include "DetailOperations.h"
#include "LiveOperations.h"
#include "MarketOperations.h"
#include "QuoteSimulator.h"
#include "SandboxServer.h"
#include "ShellOperations.h"
#include "StompBroker.h"
#include "app/AppWiring.h"
#include "app/BaseTabBarController.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/BasePopupView.h"
#include "base/popup/BasePopupViewGroup.h"
#include "class/home/controller/HomePopupSequence.h"
#include "network/ORVNetwork.h"
#include "network/ORVNetworkProvider.h"
#include "network/RequestContext.h"
#include "network/socket/WebSockset.h"
#include "platform/AppConfig.h"
#include "platform/NotificationCenter.h"
#include "support/core/SandboxLogin.h"
#include "tool/player/CLPlayer.h"
#include "tool/player/model/InertMediaBackend.h"
#include "tool/session/UserSession.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The demo user of the sandbox, signed in with a real token.
class SandboxSession : public UserSession
{
public:
    QString tokenValue;
    bool autoFollowFlag = false;
    // A session whose user record has not arrived (yet).
    bool withoutUser = false;
    QString token() const override { return tokenValue; }
    void logout() override
    {
        tokenValue.clear();
        NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    }
    std::optional<SessionUser> user() const override
    {
        if (tokenValue.isEmpty() || withoutUser)
            return std::nullopt;
        return SessionUser{QStringLiteral("1001"), QStringLiteral("Demo"), QLatin1String(ApiOperations::DemoEmail),
                           QLatin1String(ApiOperations::DemoMobile), autoFollowFlag};
    }
};

// The in-process broker: HTTP operations, the market channel with live quotes.
struct SandboxBroker
{
    SandboxServer server;
    ApiOperations api{server};
    ShellOperations shell{server};
    StompBroker broker{&server};
    QuoteSimulator simulator{&broker, 7};
    MarketOperations market{server, api, &simulator};
    DetailOperations detail{server, api, market};
    LiveOperations live{server, api, market, &broker};
    // The Community tab's analyses, as the running sandbox serves them.
    CommunityOperations community{server, api};
};

// The whole app as main() builds it (the composition root, offscreen), against the in-process sandbox broker.
class AppSandbox : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Qt 6.4's FFmpeg engine opens a source on the calling thread, so a video served by the in-process broker
        // would wait for the very thread that must answer it: the app's player gets an engine that never loads.
        CLPlayer::backendFactory() = [](QWidget *) { return std::make_unique<InertMediaBackend>(false); };
        sandbox = std::make_unique<SandboxBroker>();
        server = &sandbox->server;
        ASSERT_NE(server->start(0), 0);
        sandbox->broker.setHeartBeat(0, 0);
        auto options = WebSockset::defaultOptions();
        options.stomp.heartBeatSendMs = 0;
        options.stomp.heartBeatReceiveMs = 0;
        WebSockset::setDefaultOptions(options);
        sandbox->simulator.start(15, 1000);
    }
    static void TearDownTestSuite()
    {
        sandbox->simulator.stop();
        sandbox.reset();
        server = nullptr;
    }

    void SetUp() override
    {
        AppConfig &config = AppConfig::shared();
        config.setValue(QStringLiteral("endpoints/api"), server->baseUrl());
        config.setValue(QStringLiteral("endpoints/web"), QString(server->baseUrl() + QStringLiteral("/h5")));
        config.setValue(QStringLiteral("endpoints/websocket"), QStringLiteral("ws://127.0.0.1:%1").arg(server->port()));
        config.setValue(QStringLiteral("web/allowedHosts"), QStringList{server->baseUrl()});
        auto owned = std::make_unique<SandboxSession>();
        session = owned.get();
        UserSession::setShared(std::move(owned));
    }

    void TearDown() override
    {
        wiring.reset();
        // The popup queue outlives the app: a popup still waiting in it would stand in front of every popup of the
        // next test's app, none of which could then show.
        BasePopupViewGroup::shared().reset();
        UserSession::setShared(nullptr);
        AppConfig::shared().loadFile(QString());
    }

    // Signs the demo user in through the sandbox's login operation.
    void signIn()
    {
        const QString token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        session->tokenValue = token;
    }

    // The launch as main() runs it, with the window shown.
    void launch()
    {
        wiring = std::make_unique<AppWiring>();
        // The Home tab's launch popups only where a test is about them.
        HomePopupSequence::setEnabled(launchPopups);
        ASSERT_TRUE(wiring->launch());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wiring->window()));
        tabs = qobject_cast<BaseTabBarController *>(wiring->window()->rootViewController());
        ASSERT_NE(tabs, nullptr);
    }

    // Waits until no stack of the tab bar is animating.
    bool settle() const
    {
        return QTest::qWaitFor(
            [this] {
                for (NavigationController *stack : tabs->viewControllers()) {
                    if (stack->isInTransition())
                        return false;
                }
                return true;
            },
            3000);
    }

    static inline std::unique_ptr<SandboxBroker> sandbox;
    static inline SandboxServer *server = nullptr;

    SandboxSession *session = nullptr;
    bool launchPopups = false;
    std::unique_ptr<AppWiring> wiring;
    BaseTabBarController *tabs = nullptr;
};
