/*
 * Runs a WebSockset against the sandbox's in-process broker and checks what its callers rely on:
 * shared subscriptions, what a reconnection resets, how the waits between attempts grow, and how
 * it reacts to silence, lost network and the app becoming active. The socket begins to connect in
 * its constructor, so whatever its callbacks write to is set up beforehand. A test then drops,
 * stops or silences the server and waits for the visible effect before it causes the next one.
 * Several expectations are exact counts or delays, so the order of these steps matters.
 */
#include "SocketSandbox.h"

#include "platform/NotificationCenter.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using WebSocksetTest = SocketSandbox;

struct Received
{
    QStringList bodies;
    // The handler holds a pointer to this object, so the object must stay alive and in place for
    // as long as the handler can be called.
    WebSockset::MessageHandler handler()
    {
        return [this](const QVariantMap &, const QString &body) { bodies.append(body); };
    }
};

TEST_F(WebSocksetTest, SecondSubscriberOfATopicKeepsItsHandlerAndItsOwnIdentifier)
{
    WebSockset socket(marketUrl(), {});
    ASSERT_TRUE(waitFor([&] { return socket.isConnected(); }));
    const QString topic = QStringLiteral("/topic/exchange_rate/*");
    Received first, second;
    const QString idA = socket.subscribe(topic, first.handler());
    const QString idB = socket.subscribe(topic, second.handler());
    EXPECT_EQ(idA, QStringLiteral("sub-0"));
    EXPECT_FALSE(idB.isEmpty());
    EXPECT_NE(idA, idB);
    // Both subscribers share one entry that counts them, and the broker sees a single
    // subscription. The identifiers still differ, so that each can leave alone.
    ASSERT_EQ(socket.subTaskArray().size(), 1u);
    EXPECT_EQ(socket.subTaskArray()[0].count, 2);
    ASSERT_TRUE(waitFor([&] { return broker->subscriptions(StompBroker::MarketEndpoint).size() == 1; }));

    broker->publish(StompBroker::MarketEndpoint, "/topic/exchange_rate/EURUSD", "1");
    ASSERT_TRUE(waitFor([&] { return second.bodies.size() == 1; }));
    EXPECT_EQ(first.bodies, QStringList{"1"});

    // Leaving with the first identifier keeps the wire subscription for the second subscriber.
    socket.unsubscribe(idA);
    broker->publish(StompBroker::MarketEndpoint, "/topic/exchange_rate/EURUSD", "2");
    ASSERT_TRUE(waitFor([&] { return second.bodies.size() == 2; }));
    // The second handler has message "2" by now and the first does not: idA took away only its own
    // handler. The count on the entry is what holds back the UNSUBSCRIBE frame.
    EXPECT_EQ(first.bodies, QStringList{"1"});
    EXPECT_EQ(broker->unsubscribeCount(), 0);

    socket.unsubscribe(idB);
    // The entry goes as soon as the last identifier leaves, while the frame needs time to reach
    // the broker, hence the wait on the next line.
    EXPECT_TRUE(socket.subTaskArray().empty());
    ASSERT_TRUE(waitFor([&] { return broker->unsubscribeCount() == 1; }));
    EXPECT_TRUE(broker->subscriptions(StompBroker::MarketEndpoint).isEmpty());
}

TEST_F(WebSocksetTest, EveryConnectionResultEmptiesTheListAndIdsRestartAtZero)
{
    // Declared ahead of the socket, because the connect action writes here by reference and the
    // socket must be destroyed first.
    std::vector<size_t> tasksSeenByConnectAction;
    QStringList ids;
    WebSockset socket(marketUrl(), {},
                      [&](WebSockset *ws, const QVariantMap &headers, const QString &, const QString &error) {
                          // Read before the action subscribes, so 0 on the second connection shows
                          // that the two entries of the first were already gone.
                          tasksSeenByConnectAction.push_back(ws->subTaskArray().size());
                          EXPECT_TRUE(error.isEmpty());
                          EXPECT_EQ(headers.value("version").toString(), QStringLiteral("1.2"));
                          ids.append(ws->subscribe(QStringLiteral("/topic/exchange_rate/*"), {}));
                          ids.append(ws->subscribe(QStringLiteral("/topic/latest_quotation/*.*"), {}));
                      });
    ASSERT_TRUE(waitFor([&] { return ids.size() == 2; }));
    broker->dropAllConnections();
    ASSERT_TRUE(waitFor([&] { return ids.size() == 4; }));
    // Numbering restarts with each connection, so an identifier kept from an earlier one can equal
    // a new one. Callers have to replace their identifiers in the connect action.
    EXPECT_EQ(ids, (QStringList{"sub-0", "sub-1", "sub-0", "sub-1"}));
    EXPECT_EQ(tasksSeenByConnectAction, (std::vector<size_t>{0, 0}));
    ASSERT_TRUE(waitFor([&] { return broker->subscriptions(StompBroker::MarketEndpoint).size() == 2; }));
}

// The delays of the attempts the connection schedules, in order.
struct Schedule
{
    explicit Schedule(WebSockset &socket)
        : spy(&socket, &WebSockset::reconnectScheduled)
    {}
    std::vector<int> delays() const
    {
        std::vector<int> out;
        for (const QList<QVariant> &call : spy)
            out.push_back(call.at(0).toInt());
        return out;
    }
    // Leaves out the first attempts. The index is clamped to the size, so asking past the end
    // gives an empty list instead of an iterator out of range.
    std::vector<int> delaysFrom(qsizetype first) const
    {
        const std::vector<int> all = delays();
        return {all.begin() + std::min<qsizetype>(first, qsizetype(all.size())), all.end()};
    }
    // Records from construction on; attempts scheduled earlier are not in it.
    QSignalSpy spy;
};

TEST_F(WebSocksetTest, FailedAttemptsBackOffUntilTheServerIsBackThenTheScheduleResets)
{
    // The socket keeps trying one fixed address, so the server has to come back on this same port.
    const quint16 oldPort = port;
    stopServer();
    QList<std::pair<bool, QString>> statuses;
    WebSockset socket(QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(oldPort), {});
    socket.setOnStatusChangedBlock([&](bool connected, const QString &error) { statuses.append({connected, error}); });
    Schedule schedule(socket);
    ASSERT_TRUE(waitFor([&] { return schedule.spy.size() >= 5; }));
    // The first retry at once, then 20 ms doubling up to the 160 ms cap (jitter off in these options).
    EXPECT_EQ(schedule.delaysFrom(0), (std::vector<int>{0, 20, 40, 80, 160}));
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_FALSE(statuses.first().first);
    EXPECT_FALSE(statuses.first().second.isEmpty());

    startServer(oldPort);
    ASSERT_TRUE(waitFor([&] { return socket.isConnected(); }));
    EXPECT_EQ(socket.reConnectTime(), 0);
    EXPECT_TRUE(statuses.last().first);
}

// A server that restarts and is back at once: each reconnection that got its subscription's first message starts
// the schedule again, so the wait does not grow across restarts; failed attempts still back off.
TEST_F(WebSocksetTest, AWorkingReconnectionResetsTheBackoff)
{
    WebSockset::Options options = fastOptions();
    // Waits start at 200 ms and double, without jitter, so the 200, 400 and 800 below are exact
    // and stand apart from the 0 of an immediate retry.
    options.backoff = {200, 3200, 2.0, 0.0, 60000};
    const QString topic = QStringLiteral("/topic/exchange_rate/*");
    Received received;
    WebSockset socket(
        marketUrl(), {},
        [&](WebSockset *ws, const QVariantMap &, const QString &, const QString &error) {
            // The action runs for failed attempts as well, then with an error text. A subscription
            // made while down is not remembered, so only a success subscribes.
            if (error.isEmpty())
                ws->subscribe(topic, received.handler());
        },
        options);
    Schedule schedule(socket);
    for (int round = 0; round < 4; ++round) {
        // The broker must know the subscription before it publishes, or the message would reach
        // nobody.
        ASSERT_TRUE(waitFor([&] { return broker->subscriptions(StompBroker::MarketEndpoint).size() == 1; }));
        const qsizetype before = received.bodies.size();
        broker->publish(StompBroker::MarketEndpoint, "/topic/exchange_rate/EURUSD", "1");
        // The message has to arrive before the restart, since it is what makes this connection
        // count as working.
        ASSERT_TRUE(waitFor([&] { return received.bodies.size() > before; }));
        // Taken before the restart, so that the wait below sees the attempt of this round and not
        // an older one.
        const qsizetype scheduled = schedule.spy.size();
        restartServer();
        ASSERT_TRUE(waitFor([&] { return schedule.spy.size() > scheduled; }));
    }
    EXPECT_EQ(schedule.delays(), (std::vector<int>{0, 0, 0, 0}));

    // Connected but silent (no message) does not count as working: the next drop waits.
    ASSERT_TRUE(waitFor([&] { return broker->subscriptions(StompBroker::MarketEndpoint).size() == 1; }, 5000));
    restartServer();
    ASSERT_TRUE(waitFor([&] { return schedule.spy.size() == 5; }));
    EXPECT_EQ(schedule.delays().back(), 200);

    // Failed attempts grow the wait.
    ASSERT_TRUE(waitFor([&] { return broker->subscriptions(StompBroker::MarketEndpoint).size() == 1; }, 5000));
    stopServer();
    ASSERT_TRUE(waitFor([&] { return schedule.spy.size() >= 7; }, 5000));
    // Index 5 skips the four zeros and the 200. The silent connection in between did not reset
    // anything, so the doubling goes on from 200 with 400 and 800.
    EXPECT_EQ(schedule.delaysFrom(5), (std::vector<int>{400, 800}));
}

TEST_F(WebSocksetTest, AnAttemptThatNeverFinishesTimesOutAndIsRetried)
{
    // Accepts TCP and never answers the WebSocket upgrade.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> held;
    QObject::connect(&mute, &QTcpServer::newConnection, [&] { held.append(mute.nextPendingConnection()); });
    WebSockset::Options options = fastOptions();
    options.connectTimeoutMs = 100;
    QStringList errors;
    WebSockset socket(
        QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(mute.serverPort()), {},
        [&](WebSockset *, const QVariantMap &, const QString &, const QString &error) { errors.append(error); },
        options);
    EXPECT_TRUE(socket.isConnecting());
    ASSERT_TRUE(waitFor([&] { return errors.size() >= 2; }));
    EXPECT_TRUE(errors.first().contains(QStringLiteral("timed out")));
    // An attempt that timed out is given up and the next one opens a TCP connection of its own.
    EXPECT_GE(held.size(), 2);
}

TEST_F(WebSocksetTest, ServerSilenceDropsTheConnectionAndItComesBack)
{
    // The broker offers a beat every 20 ms and the client wants one every 200. The larger value
    // wins, so expectEveryMs is 200 and the silence limit 400.
    broker->setHeartBeat(20, 0);
    WebSockset::Options options = fastOptions();
    options.stomp.heartBeatReceiveMs = 200; // expect something every 200 ms, give up after 400
    options.connectTimeoutMs = 300;
    QList<bool> statuses;
    WebSockset socket(marketUrl(), {}, {}, options);
    socket.setOnStatusChangedBlock([&](bool connected, const QString &) { statuses.append(connected); });
    ASSERT_TRUE(waitFor([&] { return socket.isConnected(); }));
    const int silenceLimitMs = 2 * socket.stompClient()->heartBeat().expectEveryMs;
    EXPECT_EQ(silenceLimitMs, 400);
    // Heart-beats alone keep an idle connection alive, well past the silence limit. The test sends them far more
    // often than promised, so that a slow run (a sanitizer build under load) cannot make one late.
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 2 * silenceLimitMs) {
        broker->sendHeartBeats();
        QTest::qWait(10);
    }
    EXPECT_TRUE(socket.isConnected());
    // A single entry shows that the idle stretch had no drop with a quick reconnection, which
    // isConnected() alone would miss.
    EXPECT_EQ(statuses, QList<bool>{true});

    broker->setSilent(true);
    ASSERT_TRUE(waitFor([&] { return !socket.isConnected(); }));
    broker->setSilent(false);
    ASSERT_TRUE(waitFor([&] { return socket.isConnected(); }));
    EXPECT_EQ(statuses.first(), true);
    EXPECT_EQ(statuses.at(1), false);
    // The last entry and not the third: attempts that fail before the broker speaks again may add
    // entries in between.
    EXPECT_EQ(statuses.last(), true);
}

TEST_F(WebSocksetTest, OfflineWaitsForTheNetworkAndBecomingActiveReconnectsAtOnce)
{
    WebSockset::Options options = fastOptions();
    options.backoff.firstAtOnce = false; // a drop waits, so that becoming active has a wait to cut short
    options.backoff.initialMs = 2000;
    options.backoff.maxMs = 2000;
    WebSockset socket(marketUrl(), {}, {}, options);
    ASSERT_TRUE(waitFor([&] { return socket.isConnected(); }));

    NotificationCenter::shared().post(CommonNotificationType::reachabilityChanged, {{"reachable", false}});
    EXPECT_FALSE(socket.isReachable());
    broker->dropAllConnections();
    ASSERT_TRUE(waitFor([&] { return !socket.isConnected(); }));
    // Time in which a retry would show itself. While the network is away there must be neither a
    // running attempt nor a timer; only the notification starts one.
    QTest::qWait(100);
    EXPECT_FALSE(socket.reconnectPending());
    EXPECT_FALSE(socket.isConnecting());

    NotificationCenter::shared().post(CommonNotificationType::reachabilityChanged, {{"reachable", true}});
    EXPECT_TRUE(socket.isConnecting()); // at once, no backoff
    ASSERT_TRUE(waitFor([&] { return socket.isConnected(); }));

    // Back from the background: a dropped connection is retried at once, without waiting for the backoff.
    broker->dropAllConnections();
    ASSERT_TRUE(waitFor([&] { return socket.reconnectPending(); }));
    NotificationCenter::shared().post(WebSockset::didBecomeActiveNotification);
    EXPECT_TRUE(socket.isConnecting());
    // The wait of 2000 ms is withdrawn and not merely overtaken, so it cannot start a second
    // attempt later.
    EXPECT_FALSE(socket.reconnectPending());
    ASSERT_TRUE(waitFor([&] { return socket.isConnected(); }));
}

TEST_F(WebSocksetTest, SubscribingWhileDownReturnsNothingAndStartsAnAttempt)
{
    std::vector<bool> results;
    WebSockset socket(marketUrl(), {}, [&](WebSockset *ws, const QVariantMap &, const QString &, const QString &) {
        results.push_back(ws->isConnected());
    });
    // Called straight after construction, before the connection can be up. The empty identifier
    // tells the caller that there is no subscription.
    EXPECT_TRUE(socket.subscribe(QStringLiteral("/topic/exchange_rate/*"), {}).isEmpty());
    ASSERT_TRUE(waitFor([&] { return socket.isConnected(); }));
    // Exactly one result: subscribing during the opening attempt did not lead to a second
    // connection.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(broker->subscriptions(StompBroker::MarketEndpoint).isEmpty()); // not remembered
}

} // namespace
