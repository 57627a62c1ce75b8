#pragma once

#include "ApiOperations.h"
#include "MarketOperations.h"
#include "QuoteSimulator.h"
#include "SandboxServer.h"
#include "StompBroker.h"
#include "base/KitTestSupport.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/manager/QuotationSettingManager.h"
#include "network/ORVNetworkProvider.h"
#include "network/RequestContext.h"
#include "network/socket/QuotationSocket.h"
#include "network/socket/WebSockset.h"
#include "platform/AppConfig.h"
#include "platform/UserDefaults.h"
#include "support/core/SandboxLogin.h"

#include <gtest/gtest.h>

// The in-process broker with live quotes, and the app's market channel and quotation manager pointed at it. The
// manager is the process's shared one, so every test of this program shares one broker.
class QuotationSandbox : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = new SandboxServer;
        ASSERT_NE(server->start(0), 0);
        api = new ApiOperations(*server);
        broker = new StompBroker(server);
        broker->setHeartBeat(0, 0);
        simulator = new QuoteSimulator(broker, 11);
        market = new MarketOperations(*server, *api, simulator);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server->baseUrl());
        // A session of the previous suite's broker is unknown to this one.
        token.clear();
        RequestContext::shared().setTokenProvider([] { return token; });
        RequestContext::shared().setToastSink([](const QString &) {});
        auto options = WebSockset::defaultOptions();
        options.stomp.heartBeatSendMs = 0;
        options.stomp.heartBeatReceiveMs = 0;
        WebSockset::setDefaultOptions(options);
        QuotationSocket::shared().startMarketConnection(QStringLiteral("ws://127.0.0.1:%1").arg(server->port()));
        simulator->start(15, 1000);
        QuotationManager::shared();
    }
    static void TearDownTestSuite()
    {
        simulator->stop();
        // The broker goes with the suite, after the market channel that talks to it (the broker owns its simulator).
        QuotationSocket::shared().setWebSocket(nullptr);
        delete market;
        delete api;
        delete server;
        market = nullptr;
        api = nullptr;
        broker = nullptr;
        simulator = nullptr;
        server = nullptr;
    }

    void login()
    {
        const QString demo = sandboxDemoToken();
        ASSERT_FALSE(demo.isEmpty());
        token = demo;
    }

    static inline SandboxServer *server = nullptr;
    static inline ApiOperations *api = nullptr;
    static inline StompBroker *broker = nullptr;
    static inline QuoteSimulator *simulator = nullptr;
    static inline MarketOperations *market = nullptr;
    static inline QString token;
};
