/*
 * Gives the live tests a phone wired to a local server, signed in or not. The broker comes first,
 * then the market operations, then the live operations built on both, and the websocket address
 * points at the same server. One string, LiveSession::tokenValue, decides both who is signed in
 * and what token requests carry, so a test can change it midway.
 */
#pragma once

#include "LiveOperations.h"
#include "MarketOperations.h"
#include "StompBroker.h"
#include "network/socket/WebSockset.h"
#include "platform/NotificationCenter.h"
#include "support/PhoneSandbox.h"
#include "support/core/SandboxLogin.h"
#include "tool/session/UserSession.h"

// The demo user's session with a real token (or none).
class LiveSession : public UserSession
{
public:
    QString tokenValue;
    QString token() const override { return tokenValue; }
    std::optional<SessionUser> user() const override
    {
        if (tokenValue.isEmpty())
            return std::nullopt;
        return SessionUser{QStringLiteral("1001"), QStringLiteral("Demo"), {}, {}, false};
    }
    void logout() override
    {
        // Cleared before the post, so a listener that asks for the token already finds none.
        tokenValue.clear();
        NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    }
};

// A phone against a broker that serves the live broadcasts and the chat rooms over its realtime channel.
class LiveSandbox : public PhoneSandbox
{
protected:
    void prepareSession() override
    {
        broker = new StompBroker(server.get());
        // Heartbeats are off here and in the client options below, so no timer traffic mixes into
        // a test.
        broker->setHeartBeat(0, 0);
        auto options = WebSockset::defaultOptions();
        options.stomp.heartBeatSendMs = 0;
        options.stomp.heartBeatReceiveMs = 0;
        WebSockset::setDefaultOptions(options);
        market = std::make_unique<MarketOperations>(*server, *api);
        live = std::make_unique<LiveOperations>(*server, *api, *market, broker);
        AppConfig::shared().setValue(QStringLiteral("endpoints/websocket"),
                                     QStringLiteral("ws://127.0.0.1:%1").arg(server->port()));
        auto owned = std::make_unique<LiveSession>();
        session = owned.get();
        UserSession::setShared(std::move(owned));
        RequestContext::shared().setTokenProvider([this] { return session->tokenValue; });
        if (signedIn()) {
            session->tokenValue = sandboxDemoToken();
            ASSERT_FALSE(session->tokenValue.isEmpty());
        }
    }
    virtual bool signedIn() const { return true; }
    void TearDown() override
    {
        // The base tears down while the session is still installed, so whatever asks for it on the
        // way out finds it.
        PhoneSandbox::TearDown();
        UserSession::setShared(nullptr);
    }

    StompBroker *broker = nullptr;
    std::unique_ptr<MarketOperations> market;
    // Built on *market and declared after it: members are destroyed in reverse order, so this one
    // goes first.
    std::unique_ptr<LiveOperations> live;
    // Not owned: the shared UserSession holds the object until TearDown() replaces it.
    LiveSession *session = nullptr;
};
