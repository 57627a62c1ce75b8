#include "SocketSandbox.h"

#include "network/socket/QuotationSocket.h"

namespace {

// Writes what it receives into a shared log, tagged with its name.
class RecordingListener : public QuotationWebSocketDelegate
{
public:
    RecordingListener(QString name, QStringList *log)
        : m_name(std::move(name))
        , m_log(log)
    {}

    void socketConnectionChanged(bool connected, const QString &error) override
    {
        m_log->append(m_name + (connected ? ":up" : ":down") + (error.isEmpty() ? "" : ":error"));
    }
    void didReceiveLatestQuotation(const LatestQuotationModel &model) override
    {
        m_log->append(m_name + ":" + model.s + "@" + model.b + "/" + model.a);
        if (onQuote)
            onQuote();
    }
    void didReceiveLatestRate(const LatestRateModel &model) override { m_log->append(m_name + ":rate:" + model.c); }

    std::function<void()> onQuote;
    QuotationListenerHandle handle;

private:
    QString m_name;
    QStringList *m_log;
};

class QuotationSocketTest : public SocketSandbox
{
protected:
    void connectChannel()
    {
        channel.startMarketConnection(wsBase());
        ASSERT_TRUE(waitFor([&] { return channel.webSocket()->isConnected(); }));
    }
    QStringList marketSubscriptions() const { return broker->subscriptions(StompBroker::MarketEndpoint); }
    QStringList quotesOf(const QString &name) const
    {
        QStringList out;
        for (const QString &line : log) {
            if (line.startsWith(name + ":") && line.contains(u'@'))
                out.append(line);
        }
        return out;
    }

    QuotationSocket channel;
    QStringList log;
};

TEST_F(QuotationSocketTest, TopicsOfAGroup)
{
    EXPECT_EQ(QuotationSocket::latestQuotationTopic(QStringLiteral("12")),
              QStringLiteral("/topic/latest_quotation/group/12/*.*"));
    EXPECT_EQ(QuotationSocket::exchangeRateTopic(QStringLiteral("12")),
              QStringLiteral("/topic/exchange_rate/group/12/*"));
    EXPECT_EQ(QuotationSocket::latestQuotationTopic({}), QStringLiteral("/topic/latest_quotation/*.*"));
    EXPECT_EQ(QuotationSocket::exchangeRateTopic({}), QStringLiteral("/topic/exchange_rate/*"));
}

TEST_F(QuotationSocketTest, ListenersReceiveDecodedQuotesInOrder)
{
    RecordingListener a("A", &log), b("B", &log);
    a.handle = channel.addListener(&a);
    b.handle = channel.addListener(&b);
    channel.setGroupId(QString());
    connectChannel();
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));
    EXPECT_EQ(log.mid(0, 2), (QStringList{"A:up", "B:up"}));

    for (int i = 0; i < 8; ++i)
        simulator->tick();
    simulator->publishRates();
    ASSERT_TRUE(waitFor([&] { return log.count("B:rate:AUDUSD") == 1; }));
    const QStringList quotesA = quotesOf("A");
    ASSERT_EQ(quotesA.size(), 8);
    QStringList symbols;
    for (const QString &line : quotesA)
        symbols.append(line.section(u':', 1).section(u'@', 0, 0));
    EXPECT_EQ(symbols, (QStringList{"EURUSD", "XAUUSD", "BTCUSD", "US30", "EURUSD", "XAUUSD", "BTCUSD", "US30"}));
    // Each tick reaches A then B before the next tick; prices keep the instrument's decimals.
    const qsizetype firstA = log.indexOf(quotesA[0]);
    EXPECT_TRUE(log[firstA + 1].startsWith("B:EURUSD@"));
    EXPECT_EQ(quotesA[0].section(u'@', 1).section(u'/', 0, 0).section(u'.', 1).size(), 5);
    EXPECT_EQ(quotesA[3].section(u'@', 1).section(u'/', 0, 0).section(u'.', 1).size(), 1);
}

TEST_F(QuotationSocketTest, GroupChangesSubscribeOncePerChange)
{
    connectChannel();
    channel.setGroupId(QStringLiteral("12"));
    channel.setGroupId(QStringLiteral("12"));
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));
    EXPECT_EQ(marketSubscriptions(),
              (QStringList{"/topic/exchange_rate/group/12/*", "/topic/latest_quotation/group/12/*.*"}));
    EXPECT_EQ(broker->subscribeCount("/topic/latest_quotation/group/12/*.*"), 1);

    channel.setGroupId(QString());
    ASSERT_TRUE(waitFor([&] {
        return marketSubscriptions() == QStringList{"/topic/exchange_rate/*", "/topic/latest_quotation/*.*"};
    }));
    EXPECT_EQ(broker->unsubscribeCount(), 4); // the topics without a group, then those of 12
}

TEST_F(QuotationSocketTest, ServerRestartReconnectsAndSubscribesEachTopicOnce)
{
    RecordingListener a("A", &log);
    a.handle = channel.addListener(&a);
    channel.setGroupId(QStringLiteral("7"));
    connectChannel();
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));

    restartServer();
    // Listeners hear of connection results only: the quick reconnection is the next thing they are told.
    ASSERT_TRUE(waitFor([&] { return log.count("A:up") == 2; }));
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));
    QTest::qWait(50); // a doubled subscription would arrive right behind
    EXPECT_EQ(marketSubscriptions(),
              (QStringList{"/topic/exchange_rate/group/7/*", "/topic/latest_quotation/group/7/*.*"}));
    EXPECT_EQ(broker->subscribeCount("/topic/latest_quotation/group/7/*.*"), 1);
    EXPECT_EQ(broker->subscribeCount("/topic/exchange_rate/group/7/*"), 1);

    simulator->tick();
    ASSERT_TRUE(waitFor([&] { return quotesOf("A").size() == 1; }));
}

TEST_F(QuotationSocketTest, AListenerDestroyedMidStreamIsSkipped)
{
    auto a = std::make_unique<RecordingListener>("A", &log);
    auto b = std::make_unique<RecordingListener>("B", &log);
    RecordingListener c("C", &log);
    a->handle = channel.addListener(a.get());
    b->handle = channel.addListener(b.get());
    c.handle = channel.addListener(&c);
    QuotationListenerHandle second = channel.addListener(&c); // added twice: told twice
    a->onQuote = [&] { b.reset(); };
    channel.setGroupId(QString());
    connectChannel();
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));

    simulator->tick();
    ASSERT_TRUE(waitFor([&] { return quotesOf("C").size() == 2; }));
    EXPECT_TRUE(quotesOf("B").isEmpty());
    EXPECT_EQ(quotesOf("A").size(), 1);
    EXPECT_EQ(channel.listenerCount(), 3);

    second.reset();
    a.reset();
    simulator->tick();
    ASSERT_TRUE(waitFor([&] { return quotesOf("C").size() == 3; }));
    EXPECT_EQ(channel.listenerCount(), 1);
}

TEST_F(QuotationSocketTest, UndecodableBodiesReachNoListener)
{
    RecordingListener a("A", &log);
    a.handle = channel.addListener(&a);
    channel.setGroupId(QString());
    connectChannel();
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));
    for (const char *body : {"not json", "[1,2]", "\"text\""})
        broker->publish(StompBroker::MarketEndpoint, "/topic/latest_quotation/forex.EURUSD", body);
    broker->publish(StompBroker::MarketEndpoint, "/topic/latest_quotation/forex.EURUSD",
                    R"({"s":"EURUSD","t":"1700000000000","a":1.1,"b":"1.0"})");
    ASSERT_TRUE(waitFor([&] { return !quotesOf("A").isEmpty(); }));
    EXPECT_EQ(quotesOf("A"), QStringList{"A:EURUSD@1.0/1.1"});
}

TEST_F(QuotationSocketTest, AFailedConnectionTellsListenersAndSubscribesNothing)
{
    RecordingListener a("A", &log);
    a.handle = channel.addListener(&a);
    const QString base = wsBase();
    stopServer();
    channel.setGroupId(QString());
    channel.startMarketConnection(base);
    ASSERT_TRUE(waitFor([&] { return !log.isEmpty(); }));
    EXPECT_EQ(log.first(), QStringLiteral("A:down:error"));
    EXPECT_TRUE(channel.webSocket()->subTaskArray().empty());
}

} // namespace
