#include "socket/SocketSandbox.h"

#include "network/socket/QuotationSocket.h"

#include <map>

// The market channel against the in-process sandbox while the link is broken on purpose, 20 times in three ways:
// the server drops every connection, the server restarts, the server goes silent (only the heart-beat check
// notices). After each: one SUBSCRIBE per topic on the new connection, the listener told of the drop at once and
// of stale prices, and ticks flowing again.
namespace {

class Listener : public QuotationWebSocketDelegate
{
public:
    void socketConnectionChanged(bool connected, const QString &) override { (connected ? ups : downs) += 1; }
    void quotationStaleChanged(const QString &symbolCode, bool stale) override
    {
        if (symbolCode.isEmpty() && stale)
            ++staleNotices;
    }
    void didReceiveLatestQuotation(const LatestQuotationModel &) override { ++quotes; }

    int ups = 0;
    int downs = 0;
    int staleNotices = 0;
    int quotes = 0;
    QuotationListenerHandle handle;
};

class QuoteFaultInjectionTest : public SocketSandbox
{
protected:
    void SetUp() override
    {
        SocketSandbox::SetUp();
        WebSockset::Options options = fastOptions();
        // The client wants a beat every 100 ms; the broker sends one every 50 ms, so 200 ms of silence drops it.
        options.stomp.heartBeatReceiveMs = 100;
        WebSockset::setDefaultOptions(options);
        watchBroker();
    }

    // Counts, across restarts, the STOMP sessions and the SUBSCRIBE frames of each topic.
    void watchBroker()
    {
        broker->setHeartBeat(50, 0);
        QObject::connect(broker, &StompBroker::sessionStarted, broker, [this] { ++sessions; });
        QObject::connect(broker, &StompBroker::subscribed, broker,
                         [this](const QString &, const QString &destination) { ++subscribes[destination]; });
    }
    QStringList marketSubscriptions() const { return broker->subscriptions(StompBroker::MarketEndpoint); }

    int sessions = 0;
    std::map<QString, int> subscribes;
};

TEST_F(QuoteFaultInjectionTest, TwentyForcedDropsOfThreeKinds)
{
    QuotationSocket channel;
    Listener listener;
    listener.handle = channel.addListener(&listener, QStringLiteral("EURUSD"));
    channel.setGroupId(QStringLiteral("7"));
    channel.startMarketConnection(wsBase());
    const QString quoteTopic = QuotationSocket::latestQuotationTopic(QStringLiteral("7"));
    const QString rateTopic = QuotationSocket::exchangeRateTopic(QStringLiteral("7"));
    const QStringList both = QStringList{quoteTopic, rateTopic};
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));

    enum class Fault { Drop, Restart, Silence };
    const char *names[] = {"drop", "restart", "silence"};
    for (int round = 0; round < 20; ++round) {
        const auto fault = Fault(round % 3);
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << names[round % 3]);
        const int downs = listener.downs;
        const int stale = listener.staleNotices;
        switch (fault) {
        case Fault::Drop:
            broker->dropAllConnections();
            break;
        case Fault::Restart:
            restartServer();
            watchBroker();
            break;
        case Fault::Silence:
            broker->setSilent(true);
            break;
        }
        ASSERT_TRUE(waitFor([&] { return listener.downs == downs + 1; }));
        EXPECT_EQ(listener.staleNotices, stale + 1);
        EXPECT_TRUE(channel.isStale(QStringLiteral("EURUSD")));
        if (fault == Fault::Silence)
            broker->setSilent(false);

        // Back: each topic subscribed once on the new connection, and prices flow again.
        ASSERT_TRUE(waitFor([&] { return channel.webSocket()->isConnected() && marketSubscriptions().size() == 2; }));
        QTest::qWait(20); // a doubled SUBSCRIBE would arrive right behind
        QStringList sorted = both;
        sorted.sort();
        EXPECT_EQ(marketSubscriptions(), sorted);
        const int quotes = listener.quotes;
        broker->publish(StompBroker::MarketEndpoint, "/topic/latest_quotation/forex.EURUSD",
                        R"({"s":"EURUSD","t":1700000000000,"a":"1.08530","b":"1.08520"})");
        ASSERT_TRUE(waitFor([&] { return listener.quotes == quotes + 1; }));
        EXPECT_FALSE(channel.isStale(QStringLiteral("EURUSD")));
    }
    EXPECT_EQ(listener.downs, 20);
    EXPECT_EQ(listener.staleNotices, 20);
    EXPECT_EQ(listener.ups, 21);
    EXPECT_EQ(sessions, 21);
    EXPECT_EQ(subscribes[quoteTopic], sessions);
    EXPECT_EQ(subscribes[rateTopic], sessions);
}

} // namespace
