/*
 * Exercises the quotation channel from message bodies through decoding to its listeners, mostly
 * over a real connection to the sandbox's broker. RecordingListener turns each callback into a
 * line of one shared log, so the order of calls across listeners can be checked by comparing
 * lists. Connected tests set a group, open the channel, wait for its two subscriptions and only
 * then let the simulator tick, since an earlier price would be missed. A listener stays registered
 * while its QuotationListenerHandle is held, and some tests reset handles in the middle of a
 * delivery.
 */
#include "SocketSandbox.h"

#include "network/socket/QuotationSocket.h"

#include <QSignalSpy>

namespace {

// Writes what it receives into a shared log, tagged with its name.
class RecordingListener : public QuotationWebSocketDelegate
{
public:
    RecordingListener(QString name, QStringList *log)
        : m_name(std::move(name))
        , m_log(log)
    {}

    // Gives lines such as "A:up" or "A:down:error", where the last part shows that an error text
    // came along, not what it said.
    void socketConnectionChanged(bool connected, const QString &error) override
    {
        m_log->append(m_name + (connected ? ":up" : ":down") + (error.isEmpty() ? "" : ":error"));
    }
    // An empty symbol code means the whole channel, logged as "A:stale". A change of one symbol
    // reads "A:fresh:EURUSD".
    void quotationStaleChanged(const QString &symbolCode, bool stale) override
    {
        m_log->append(m_name + (stale ? ":stale" : ":fresh") +
                      (symbolCode.isEmpty() ? QString() : QStringLiteral(":") + symbolCode));
    }
    void didReceiveLatestQuotation(const LatestQuotationModel &model) override
    {
        m_log->append(m_name + ":" + model.s + "@" + model.b + "/" + model.a);
        if (onQuote)
            onQuote();
    }
    void didReceiveLatestRate(const LatestRateModel &model) override { m_log->append(m_name + ":rate:" + model.c); }

    // Runs inside the delivery, which lets a test change the listeners while a pass is under way.
    std::function<void()> onQuote;
    // Held by the listener itself, so destroying the listener also ends its registration.
    QuotationListenerHandle handle;

private:
    QString m_name;
    QStringList *m_log;
};

class QuotationSocketTest : public SocketSandbox
{
protected:
    // ASSERT_TRUE needs a function returning void and leaves only this helper, so the calling test
    // carries on after a failure here.
    void connectChannel()
    {
        channel.startMarketConnection(wsBase());
        ASSERT_TRUE(waitFor([&] { return channel.webSocket()->isConnected(); }));
    }
    QStringList marketSubscriptions() const { return broker->subscriptions(StompBroker::MarketEndpoint); }
    // Picks the price lines by their "@", which the connection, staleness and rate lines do not
    // have. The colon after the name keeps "A" from matching a listener called "All".
    QStringList quotesOf(const QString &name) const
    {
        QStringList out;
        for (const QString &line : log) {
            if (line.startsWith(name + ":") && line.contains(u'@'))
                out.append(line);
        }
        return out;
    }

    // Outlives the listeners, which are locals of the test bodies.
    QuotationSocket channel;
    QStringList log;
};

TEST_F(QuotationSocketTest, TopicsOfAGroup)
{
    EXPECT_EQ(QuotationSocket::latestQuotationTopic(QStringLiteral("12")),
              QStringLiteral("/topic/latest_quotation/group/12/*.*"));
    EXPECT_EQ(QuotationSocket::exchangeRateTopic(QStringLiteral("12")),
              QStringLiteral("/topic/exchange_rate/group/12/*"));
    // Without a group the "group/12" part disappears altogether instead of leaving an empty
    // segment.
    EXPECT_EQ(QuotationSocket::latestQuotationTopic({}), QStringLiteral("/topic/latest_quotation/*.*"));
    EXPECT_EQ(QuotationSocket::exchangeRateTopic({}), QStringLiteral("/topic/exchange_rate/*"));
}

TEST_F(QuotationSocketTest, ListenersReceiveDecodedQuotesInOrder)
{
    RecordingListener a("A", &log), b("B", &log);
    a.handle = channel.addListener(&a);
    b.handle = channel.addListener(&b);
    // The group is chosen before there is a connection, and the subscriptions follow once it is
    // up.
    channel.setGroupId(QString());
    connectChannel();
    // Two, because a group has one topic for quotations and one for exchange rates.
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));
    EXPECT_EQ(log.mid(0, 2), (QStringList{"A:up", "B:up"}));

    // One tick publishes one instrument, so eight ticks go once through the list expected below.
    for (int i = 0; i < 8; ++i)
        simulator->tick();
    simulator->publishRates();
    // The rates are published after the ticks, so once B has this line the quotations before it
    // are in the log too.
    ASSERT_TRUE(waitFor([&] { return log.count("B:rate:AUDUSD") == 1; }));
    const QStringList quotesA = quotesOf("A");
    ASSERT_EQ(quotesA.size(), 8);
    QStringList symbols;
    for (const QString &line : quotesA)
        symbols.append(line.section(u':', 1).section(u'@', 0, 0));
    EXPECT_EQ(symbols,
              (QStringList{"EURUSD", "GBPUSD", "USDJPY", "AUDUSD", "XAUUSD", "XAGUSD", "BTCUSD", "ETHUSD"}));
    // Each tick reaches A then B before the next tick; prices keep the instrument's decimals.
    const qsizetype firstA = log.indexOf(quotesA[0]);
    EXPECT_TRUE(log[firstA + 1].startsWith("B:EURUSD@"));
    // Counts the digits after the point: "1.08520" gives "08520", so 5. A price turned into a
    // number and back would lose its final zero. Index 4 is XAUUSD, which has 2.
    EXPECT_EQ(quotesA[0].section(u'@', 1).section(u'/', 0, 0).section(u'.', 1).size(), 5);
    EXPECT_EQ(quotesA[4].section(u'@', 1).section(u'/', 0, 0).section(u'.', 1).size(), 2);
}

TEST_F(QuotationSocketTest, GroupChangesSubscribeOncePerChange)
{
    connectChannel();
    channel.setGroupId(QStringLiteral("12"));
    // Setting the same group again must not subscribe again, as the count of 1 below shows.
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
    // The drop is told at once, then the quick reconnection.
    ASSERT_TRUE(waitFor([&] { return log.count("A:up") == 2; }));
    // The whole log is compared, so each change is told exactly once. No "fresh" line appears
    // because no price has been sent yet.
    EXPECT_EQ(log, (QStringList{"A:up", "A:down:error", "A:stale", "A:up"}));
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));
    QTest::qWait(50); // a doubled subscription would arrive right behind
    EXPECT_EQ(marketSubscriptions(),
              (QStringList{"/topic/exchange_rate/group/7/*", "/topic/latest_quotation/group/7/*.*"}));
    // The topics were subscribed before the restart too, so a count of 1 covers just the time
    // since then.
    EXPECT_EQ(broker->subscribeCount("/topic/latest_quotation/group/7/*.*"), 1);
    EXPECT_EQ(broker->subscribeCount("/topic/exchange_rate/group/7/*"), 1);

    simulator->tick();
    ASSERT_TRUE(waitFor([&] { return quotesOf("A").size() == 1; }));
}

// The broker is gone for a while, refusing every attempt, then back: with the app's own schedule the retries stay
// at most a second apart however long it was gone, so the quotes (of the lists and the detail page alike, all
// listeners of this channel) flow again about a second after it answers, not after a long backoff.
TEST_F(QuotationSocketTest, QuotesFlowAgainSoonAfterTheBrokerIsBack)
{
    WebSockset::Options options = fastOptions();
    options.backoff = {};                     // the app's own schedule
    options.random = [] { return 0.999999; }; // the longest wait of each step
    // Set before connectChannel(), which opens the connection these options are for.
    WebSockset::setDefaultOptions(options);
    RecordingListener a("A", &log);
    a.handle = channel.addListener(&a);
    channel.setGroupId(QString());
    connectChannel();
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));
    // Attached while the connection is still up, so the first retry is not missed.
    QSignalSpy scheduled(channel.webSocket(), &WebSockset::reconnectScheduled);

    // The channel keeps trying the same address, so the server has to return on this port.
    const quint16 oldPort = port;
    stopServer();
    std::vector<int> delays;
    // Each round waits for one more scheduled retry and reads its delay: with two delays
    // collected, it waits for a third signal and reads the one at index 2.
    while (delays.size() < 5) {
        ASSERT_TRUE(waitFor([&] { return scheduled.size() > qsizetype(delays.size()); }, 5000))
            << "after " << delays.size() << " refused attempts";
        delays.push_back(scheduled.at(qsizetype(delays.size())).at(0).toInt());
        ASSERT_LE(delays.back(), 1000) << "attempt " << delays.size();
    }
    // The first retry is immediate, then the wait doubles from 250 and stays at 1000 milliseconds.
    EXPECT_EQ(delays, (std::vector<int>{0, 250, 500, 1000, 1000}));
    EXPECT_TRUE(channel.isStale());

    startServer(oldPort);
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));
    simulator->tick();
    ASSERT_TRUE(waitFor([&] { return quotesOf("A").size() == 1; }));
    EXPECT_FALSE(channel.isStale());
}

TEST_F(QuotationSocketTest, AListenerDestroyedMidStreamIsSkipped)
{
    // Held by pointers so that A and B can be destroyed one at a time, B from inside A's callback.
    auto a = std::make_unique<RecordingListener>("A", &log);
    auto b = std::make_unique<RecordingListener>("B", &log);
    RecordingListener c("C", &log);
    a->handle = channel.addListener(a.get());
    b->handle = channel.addListener(b.get());
    c.handle = channel.addListener(&c);
    QuotationListenerHandle second = channel.addListener(&c); // added twice: told twice
    // B is next in line when A's hook destroys it, so the pass must notice the removal before it
    // calls B.
    a->onQuote = [&] { b.reset(); };
    channel.setGroupId(QString());
    connectChannel();
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));

    simulator->tick();
    // C comes last and is registered twice, so two C lines mean the pass is over and the missing B
    // line is final.
    ASSERT_TRUE(waitFor([&] { return quotesOf("C").size() == 2; }));
    EXPECT_TRUE(quotesOf("B").isEmpty());
    EXPECT_EQ(quotesOf("A").size(), 1);
    // Four registrations less the one of B. The count is of registrations, not of distinct
    // listeners.
    EXPECT_EQ(channel.listenerCount(), 3);

    // Ends one of C's two registrations. With A gone as well, the next tick adds a single line,
    // from two to three.
    second.reset();
    a.reset();
    simulator->tick();
    ASSERT_TRUE(waitFor([&] { return quotesOf("C").size() == 3; }));
    EXPECT_EQ(channel.listenerCount(), 1);
}

// A drop reaches listeners at once (not when a later attempt fails), and every price stays stale until a fresh
// tick: the channel until its first one, each symbol until its own.
TEST_F(QuotationSocketTest, ADropIsToldAtOnceAndPricesStayStaleUntilAFreshTick)
{
    RecordingListener a("A", &log);
    a.handle = channel.addListener(&a);
    channel.setGroupId(QString());
    connectChannel();
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));
    simulator->tick(); // EURUSD
    ASSERT_TRUE(waitFor([&] { return quotesOf("A").size() == 1; }));
    EXPECT_FALSE(channel.isStale());
    EXPECT_FALSE(channel.isStale(QStringLiteral("EURUSD")));
    log.clear();

    // Slow retries: whatever comes before the first retry came from the drop itself.
    channel.webSocket()->reachabilityChanged(false);
    broker->dropAllConnections();
    ASSERT_TRUE(waitFor([&] { return !log.isEmpty(); }, 1000));
    // Compares the first two parts only, so it does not matter whether the drop came with an error
    // text.
    EXPECT_EQ(log.first().section(u':', 0, 1), QStringLiteral("A:down"));
    EXPECT_EQ(log.value(1), QStringLiteral("A:stale"));
    EXPECT_TRUE(channel.isStale());
    EXPECT_TRUE(channel.isStale(QStringLiteral("EURUSD")));
    // A symbol that was never quoted counts as stale, not as unknown.
    EXPECT_TRUE(channel.isStale(QStringLiteral("NEVERSEEN")));

    log.clear();
    // The network is back, so the channel can reconnect now.
    channel.webSocket()->reachabilityChanged(true);
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));
    EXPECT_EQ(log, QStringList{"A:up"}); // connected again, but no price is fresh yet
    EXPECT_TRUE(channel.isStale(QStringLiteral("EURUSD")));

    // Published by hand because the simulator would continue with its next instrument, and EURUSD
    // has to be the one that turns fresh.
    broker->publish(StompBroker::MarketEndpoint, "/topic/latest_quotation/forex.EURUSD",
                    R"({"s":"EURUSD","t":1700000000000,"a":"1.08530","b":"1.08520"})");
    ASSERT_TRUE(waitFor([&] { return log.size() == 4; }));
    // Freshness is told before the price itself, first for the channel and then for the symbol, so
    // a listener is up to date when the price arrives.
    EXPECT_EQ(log, (QStringList{"A:up", "A:fresh", "A:fresh:EURUSD", "A:EURUSD@1.08520/1.08530"}));
    EXPECT_FALSE(channel.isStale());
    EXPECT_FALSE(channel.isStale(QStringLiteral("EURUSD")));
    // A fresh channel does not make the other symbols fresh.
    EXPECT_TRUE(channel.isStale(QStringLiteral("XAUUSD")));

    // A second tick of the symbol tells nothing more about staleness.
    broker->publish(StompBroker::MarketEndpoint, "/topic/latest_quotation/forex.EURUSD",
                    R"({"s":"EURUSD","t":1700000000001,"a":"1.08531","b":"1.08521"})");
    ASSERT_TRUE(waitFor([&] { return log.size() == 5; }));
    EXPECT_EQ(log.last(), QStringLiteral("A:EURUSD@1.08521/1.08531"));
}

// A quotation reaches the listeners of its symbol and those of every symbol, nobody else; a listener removed
// during a pass is not called afterwards, and one added then starts with the next message.
TEST_F(QuotationSocketTest, QuotationsReachTheListenersOfTheirSymbol)
{
    RecordingListener every("All", &log), euro("Eur", &log), gold("Gold", &log), late("Late", &log);
    // With a symbol, a listener hears that symbol alone. Leaving it out, as above, subscribes to
    // all of them.
    every.handle = channel.addListener(&every);
    euro.handle = channel.addListener(&euro, QStringLiteral("EURUSD"));
    gold.handle = channel.addListener(&gold, QStringLiteral("XAUUSD"));
    QuotationListenerHandle lateHandle;
    every.onQuote = [&] {
        // True only for the first message, because lateHandle is active from then on.
        if (!lateHandle.isActive()) {
            // Euro's turn would come later in this same pass, so it never gets a line.
            euro.handle.reset();
            lateHandle = channel.addListener(&late, QStringLiteral("EURUSD"));
        }
    };
    EXPECT_EQ(channel.listenerCount(), 3);
    const QByteArray eur = R"({"s":"EURUSD","a":"1.1","b":"1.0"})";
    const QByteArray xau = R"({"s":"XAUUSD","a":"2001.5","b":"2001.1"})";
    // Given straight to the channel without a connection, so delivery is immediate and needs no
    // waiting. The first body reaches All, which swaps Euro for Late; the second reaches All and
    // Gold; the third All and Late.
    channel.onQuotationBody(eur);
    channel.onQuotationBody(xau);
    channel.onQuotationBody(eur);
    EXPECT_EQ(log, (QStringList{"All:EURUSD@1.0/1.1", "All:XAUUSD@2001.1/2001.5", "Gold:XAUUSD@2001.1/2001.5",
                                "All:EURUSD@1.0/1.1", "Late:EURUSD@1.0/1.1"}));
    // Euro left and Late joined, so there are still three.
    EXPECT_EQ(channel.listenerCount(), 3);
    // Ends a registration by listener, without going through its handle.
    channel.removeListener(&gold);
    EXPECT_EQ(channel.listenerCount(), 2);
}

// The flat decoder keeps decimal texts exactly as sent and reads the same bodies the document reader did.
TEST_F(QuotationSocketTest, QuotationBodiesDecodeExactly)
{
    // Numbers keep their spelling, so 1.10 does not become 1.1, and t accepts a number or a text
    // of digits. Null leaves the default, while true becomes the text "true". The whole body has
    // to be valid JSON, including keys that are skipped: a broken array under "x" rejects
    // everything. Rows that do not decode leave the remaining fields at their defaults, which are
    // not compared.
    struct Case
    {
        const char *label;
        QByteArray body;
        bool decodes;
        QString s, a, b;
        double t;
    } cases[] = {
        {"texts", R"({"s":"EURUSD","t":1700000000123,"a":"1.08520","b":"1.08510"})", true, "EURUSD", "1.08520",
         "1.08510", 1700000000123.0},
        {"numbers keep their literal", R"({"s":"US30","t":"1700000000000","a":1.10,"b":2E-3})", true, "US30", "1.10",
         "2E-3", 1700000000000.0},
        {"blanks, order and other keys", " {\n \"b\" : \"1\", \"x\":{\"y\":[1,{\"z\":null}]}, \"s\":\"A\" } ", true,
         "A", "", "1", 0},
        {"escapes", R"({"s":"\u00c4\"X\/","a":"\u00e9"})", true, "\u00c4\"X/", "\u00e9", "", 0},
        {"null keeps the default", R"({"s":null,"a":true})", true, "", "true", "", 0},
        {"not JSON", "not json", false},
        {"array", "[1,2]", false},
        {"text", "\"text\"", false},
        {"truncated", R"({"s":"EURUSD","a":"1.0)", false},
        {"trailing garbage", R"({"s":"EURUSD"}x)", false},
        {"trailing comma", R"({"s":"EURUSD",})", false},
        {"control character in a text", "{\"s\":\"EUR\x01USD\"}", false},
        {"invalid UTF-8", "{\"s\":\"EUR\xff\"}", false},
        {"undefined escape", R"({"s":"\q"})", false},
        {"bad number", R"({"a":01})", false},
        {"bad nested value", R"({"x":[1,,2]})", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto model = LatestQuotationModel::fromJson(c.body);
        // Ends the test on a mismatch, so the comparisons below never read from an empty result.
        ASSERT_EQ(model.has_value(), c.decodes);
        if (!model)
            continue;
        EXPECT_EQ(model->s, c.s);
        EXPECT_EQ(model->a, c.a);
        EXPECT_EQ(model->b, c.b);
        EXPECT_DOUBLE_EQ(model->t, c.t);
    }
}

TEST_F(QuotationSocketTest, UndecodableBodiesReachNoListener)
{
    RecordingListener a("A", &log);
    a.handle = channel.addListener(&a);
    channel.setGroupId(QString());
    connectChannel();
    ASSERT_TRUE(waitFor([&] { return marketSubscriptions().size() == 2; }));
    // These go out ahead of the valid body on the same topic, so when its price arrives, they have
    // already been handled and the single line below is conclusive.
    for (const char *body : {"not json", "[1,2]", "\"text\""})
        broker->publish(StompBroker::MarketEndpoint, "/topic/latest_quotation/forex.EURUSD", body);
    // Mixes the forms: t is a text and a is a number, which the listener still receives as the
    // text "1.1".
    broker->publish(StompBroker::MarketEndpoint, "/topic/latest_quotation/forex.EURUSD",
                    R"({"s":"EURUSD","t":"1700000000000","a":1.1,"b":"1.0"})");
    ASSERT_TRUE(waitFor([&] { return !quotesOf("A").isEmpty(); }));
    EXPECT_EQ(quotesOf("A"), QStringList{"A:EURUSD@1.0/1.1"});
}

TEST_F(QuotationSocketTest, AFailedConnectionTellsListenersAndSubscribesNothing)
{
    RecordingListener a("A", &log);
    a.handle = channel.addListener(&a);
    // The address is read while the server is up, then used once nothing answers there.
    const QString base = wsBase();
    stopServer();
    channel.setGroupId(QString());
    channel.startMarketConnection(base);
    ASSERT_TRUE(waitFor([&] { return !log.isEmpty(); }));
    // Checks the first line only, so lines from later attempts do not matter.
    EXPECT_EQ(log.first(), QStringLiteral("A:down:error"));
    // The group is set, but without a connection no subscription has been created for it.
    EXPECT_TRUE(channel.webSocket()->subTaskArray().empty());
}

} // namespace
