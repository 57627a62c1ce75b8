/*
 * Runs the account manager over real request and market connections to a server inside the test
 * process. SetUp starts that server, points the shared configuration and request context at it and
 * gives the manager its order callbacks; TearDown resets the shared state. login() takes a token
 * and posts the login notice, which makes the manager load. From there results arrive through the
 * event loop, so tests wait on the manager's state instead of releasing answers by hand. Quotes
 * travel from the simulator through the broker and the channel into the manager's positions.
 */
#include "ApiOperations.h"
#include "MarketOperations.h"
#include "QuoteSimulator.h"
#include "SandboxServer.h"
#include "StompBroker.h"
#include "TradeOperations.h"
#include "class/account/manager/AccountManager.h"
#include "network/ORVNetworkProvider.h"
#include "network/RequestContext.h"
#include "network/socket/QuotationSocket.h"
#include "network/socket/WebSockset.h"
#include "platform/AppConfig.h"
#include "platform/NotificationCenter.h"
#include "support/QStringPrinter.h"
#include "support/core/SandboxLogin.h"

#include <QTest>

#include <gtest/gtest.h>

// The account manager on the real request road and market channel against the in-process broker: log in, the
// accounts and capital load, a market order becomes a position, and the ticks move its profit and the capital.
namespace {

struct TokenSession : AccountSession
{
    QString token;
    bool isLoggedIn() const override { return !token.isEmpty(); }
    QString userId() const override { return QStringLiteral("demo"); }
};

class AccountSandboxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WebSockset::Options options;
        // In STOMP zero means no heartbeats; the broker is set the same below, so a slow run loses
        // no connection to a missed beat.
        options.stomp.heartBeatSendMs = 0;
        options.stomp.heartBeatReceiveMs = 0;
        options.backoff = {20, 160, 2.0, 0.0, 60000};
        // Saved before the first assertion, because TearDown runs and restores them even if SetUp
        // fails there.
        m_savedOptions = WebSockset::defaultOptions();
        WebSockset::setDefaultOptions(options);
        ASSERT_NE(server.start(0), 0);
        broker->setHeartBeat(0, 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        RequestContext::shared().reset();
        RequestContext::shared().setToastSink([this](const QString &text) { toasts.append(text); });
        RequestContext::shared().setTokenProvider([this] { return session.token; });
        RequestContext::shared().setFirstAccountIdProvider(
            [this] { return manager.accountList().isEmpty() ? QString() : manager.accountList().first().accountId; });
        manager.setIntervals(30000, 50);
        AccountOrderUi ui;
        ui.showDealSuccess = [this](const AccountOrderUi::DealSuccess &d) { deals.append(d.submitModel.symbolCode); };
        ui.showInsufficientBalance = [this](QObject *) { deals.append("insufficient"); };
        manager.setOrderUi(ui);
    }
    void TearDown() override
    {
        // The shared context outlives the fixture, while the sink and providers set above capture
        // this, so it is reset before the members go.
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
        WebSockset::setDefaultOptions(m_savedOptions);
    }

    void login()
    {
        const QString token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        // The token must be in place before the notice, as the manager asks the session when it
        // hears it.
        session.token = token;
        NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    }

    // Ticks the simulator until the symbol's bid as the channel delivered it has moved.
    bool tickUntilMoved(const QString &symbol, const QString &fromPrice)
    {
        // At most 200 rounds of 5 ms, about a second; the wait lets the tick travel through the
        // socket. Prices are compared as text.
        for (int round = 0; round < 200; ++round) {
            simulator->tick();
            QTest::qWait(5);
            const QList<PositionModel> &positions = manager.positionArray();
            for (const PositionModel &p : positions) {
                if (p.symbol == symbol && p.currentPrice != fromPrice)
                    return true;
            }
        }
        return false;
    }

    // The order of these members matters: broker takes server, simulator takes broker, the
    // operations take simulator and the manager takes session.
    SandboxServer server;
    ApiOperations api{server};
    StompBroker *broker = new StompBroker(&server);
    QuoteSimulator *simulator = new QuoteSimulator(broker, 11);
    MarketOperations market{server, api, simulator};
    TradeOperations trade{server, api, simulator};
    TokenSession session;
    AccountManager manager{AccountApi::network(), session};
    QuotationSocket channel;
    QStringList toasts;
    QStringList deals;
    WebSockset::Options m_savedOptions;
};

TEST_F(AccountSandboxTest, OrderBecomesAPositionWhoseProfitFollowsTheTicks)
{
    login();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.capitalModel().has_value(); }, 5000))
        << toasts.join('|').toStdString();
    ASSERT_EQ(manager.accountList().size(), 1);
    EXPECT_EQ(manager.capitalModel()->balance, "10000.00");
    EXPECT_TRUE(manager.positionArray().isEmpty());

    manager.listenToMarket(channel);
    // The subscriptions must stand before the simulator ticks, since a broker sends messages to
    // subscribers only.
    channel.startMarketConnection(QStringLiteral("ws://127.0.0.1:%1").arg(server.port()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker->subscriptions(StompBroker::MarketEndpoint).size() >= 2; }, 5000));

    TranscationSubmitModel order;
    order.type = CommonTranscationType::buy();
    order.symbolCode = QStringLiteral("EURUSD");
    order.lots = QStringLiteral("1");
    manager.submitOrder(order, QStringLiteral("1085.2"), false, std::nullopt, nullptr, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !deals.isEmpty(); }, 5000));
    EXPECT_EQ(deals, QStringList{"EURUSD"});
    // The refresh half a second later (shortened here) brings the new position.
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.positionArray().size() == 1; }, 5000));
    // A copy, since the ticks go on changing the manager's own list.
    const PositionModel opened = manager.positionArray().first();
    EXPECT_EQ(opened.symbol, "EURUSD");
    EXPECT_EQ(opened.direction, "BUY");
    // The margin now in use comes with the capital.
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.capitalModel()->margin != "0.00"; }, 5000));

    ASSERT_TRUE(tickUntilMoved(QStringLiteral("EURUSD"), opened.currentPrice));
    const PositionModel moved = manager.positionArray().first();
    // A buy closes at the bid: profit = (bid - open) x 1 lot x 100000, to the cent.
    const double expected = (moved.currentPrice.toDouble() - moved.openPrice.toDouble()) * 100000;
    // Opened at 1.08520 with a bid of 1.08531, for example, the profit would be 0.00011 x 100000 =
    // 11.00.
    EXPECT_NEAR(moved.profit.toDouble(), expected, 0.01);
    EXPECT_NE(moved.profit, opened.profit);
    EXPECT_EQ(manager.capitalModel()->floatProfitLoss, moved.profit);
    EXPECT_NEAR(manager.capitalModel()->equity.toDouble(), 10000 + moved.profit.toDouble(), 0.001);

    // An order beyond the free margin is refused by the broker as well as by the check.
    manager.submitOrder(order, QStringLiteral("999999"), false, std::nullopt, nullptr, {});
    // Read without a wait, as the margin check calls back inside submitOrder.
    EXPECT_EQ(deals.last(), "insufficient");
}

TEST_F(AccountSandboxTest, LogoutEmptiesTheStateAndLateAnswersAreDropped)
{
    login();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.capitalModel().has_value(); }, 5000));
    // Goes out after the 50 ms set in SetUp, so the logout after 60 ms falls close behind the
    // requests.
    manager.refresh();
    QTest::qWait(60); // the reload is on the wire
    session.token.clear();
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    // Gives late answers time to arrive; checked at once, the empty state would say nothing about
    // dropping them.
    QTest::qWait(300);
    EXPECT_TRUE(manager.accountList().isEmpty());
    EXPECT_FALSE(manager.capitalModel().has_value());
    EXPECT_FALSE(manager.kycInfo().has_value());
    EXPECT_FALSE(manager.openInfo().has_value());
}

} // namespace
