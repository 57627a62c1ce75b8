/*
 * Gives each test a live sandbox server with a broker and a quote simulator on top, and swaps the
 * static WebSockset defaults for quick ones while it runs. Setup comes before a test builds its
 * URL, because the port is known only once the server has started. Teardown puts the saved
 * defaults back.
 */
#pragma once

#include "QuoteSimulator.h"
#include "SandboxServer.h"
#include "StompBroker.h"
#include "network/socket/WebSockset.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The sandbox broker on a loopback port, restartable on the same port, and fast connection timings for tests.
class SocketSandbox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = WebSockset::defaultOptions();
        WebSockset::setDefaultOptions(fastOptions());
        startServer(0);
        ASSERT_NE(port, 0);
    }
    void TearDown() override
    {
        WebSockset::setDefaultOptions(m_saved);
        stopServer();
    }

    static WebSockset::Options fastOptions()
    {
        WebSockset::Options options;
        options.stomp.heartBeatSendMs = 0;
        options.stomp.heartBeatReceiveMs = 0;
        // With the first retry at once and no jitter the waits run 0, 20, 40, 80, 160, 160 ms. A
        // connection has to last 60000 ms before its loss starts the schedule over.
        options.backoff = {20, 160, 2.0, 0.0, 60000};
        options.connectTimeoutMs = 2000;
        return options;
    }

    void startServer(quint16 wanted)
    {
        server = std::make_unique<SandboxServer>();
        port = server->start(wanted);
        broker = new StompBroker(server.get());
        broker->setHeartBeat(0, 0);
        simulator = new QuoteSimulator(broker, 7);
    }
    void stopServer()
    {
        broker = nullptr;
        simulator = nullptr;
        server.reset();
    }
    void restartServer()
    {
        // startServer overwrites port, so the number is kept first; a client holding the old URL
        // can then reconnect.
        const quint16 old = port;
        stopServer();
        startServer(old);
        ASSERT_EQ(port, old);
    }

    QString wsBase() const { return QStringLiteral("ws://127.0.0.1:%1").arg(port); }
    QString marketUrl() const { return wsBase() + StompBroker::MarketEndpoint; }

    template <typename Pred> static bool waitFor(Pred pred, int timeoutMs = 3000)
    {
        return QTest::qWaitFor(pred, timeoutMs);
    }

    std::unique_ptr<SandboxServer> server;
    StompBroker *broker = nullptr;
    QuoteSimulator *simulator = nullptr;
    quint16 port = 0;

private:
    WebSockset::Options m_saved;
};
