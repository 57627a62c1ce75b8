/*
 * Drives StompClient against the sandbox broker over a real WebSocket and checks both ends: the
 * signals the client emits and what the broker recorded. Spies are set up before connecting, and
 * each test then waits for connectFinished, whose second argument is the error text, empty on
 * success. What the broker holds is read only once a signal or a polled condition shows that it
 * has caught up.
 */
#include "SocketSandbox.h"

#include "network/socket/StompClient.h"

#include <QSignalSpy>

namespace {

using StompClientTest = SocketSandbox;

TEST_F(StompClientTest, ConnectCarriesTheProtocolHeadersAndTheGivenOnes)
{
    // The constructor's headers go out with the WebSocket upgrade request, those of
    // connectWithHeaders in the CONNECT frame. X-Device is given to both and checked in both
    // places below.
    StompClient client(QUrl(marketUrl()), {{"X-Device", "d1"}}, StompClient::Options{});
    QSignalSpy finished(&client, &StompClient::connectFinished);
    client.connectWithHeaders({{"X-Device", "d1"}, {"login", "a:b"}});
    ASSERT_TRUE(finished.wait(3000));
    EXPECT_TRUE(finished.first().at(1).toString().isEmpty());
    ASSERT_TRUE(client.isConnected());

    QHash<QString, QString> connect;
    for (const auto &[name, value] : broker->lastConnectHeaders())
        connect.insert(name, value);
    EXPECT_EQ(connect.value("accept-version"), QStringLiteral("1.2"));
    EXPECT_EQ(connect.value("host"), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(connect.value("heart-beat"), QStringLiteral("5000,10000"));
    EXPECT_EQ(connect.value("login"), QStringLiteral("a:b")); // CONNECT headers travel unescaped
    EXPECT_EQ(connect.value("X-Device"), QStringLiteral("d1"));
    EXPECT_EQ(broker->lastUpgradeHeaders().value("x-device"), QStringLiteral("d1"));
    EXPECT_FALSE(broker->lastUpgradeHeaders().contains("sec-websocket-protocol"));
    // The sandbox offers 0,0: neither side sends heart-beats.
    EXPECT_EQ(client.heartBeat().sendEveryMs, 0);
    EXPECT_EQ(client.heartBeat().expectEveryMs, 0);
}

TEST_F(StompClientTest, ReceiptsArriveForSubscribeAndUnsubscribe)
{
    StompClient client(QUrl(marketUrl()), {}, StompClient::Options{});
    QSignalSpy finished(&client, &StompClient::connectFinished);
    QSignalSpy receipts(&client, &StompClient::receiptReceived);
    client.connectWithHeaders({});
    ASSERT_TRUE(finished.wait(3000));
    const QString id = client.subscribe("/topic/exchange_rate/*", {}, "r-1");
    EXPECT_EQ(id, QStringLiteral("sub-0"));
    // The broker sends the receipt for a SUBSCRIBE it has handled, so its subscription list can be
    // read next without polling.
    ASSERT_TRUE(receipts.wait(3000));
    EXPECT_EQ(broker->subscriptions(StompBroker::MarketEndpoint), QStringList{"/topic/exchange_rate/*"});
    client.unsubscribe(id, "r-2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return receipts.size() == 2; }, 3000));
    EXPECT_EQ(receipts.at(0).at(0).toString(), QStringLiteral("r-1"));
    EXPECT_EQ(receipts.at(1).at(0).toString(), QStringLiteral("r-2"));
    EXPECT_TRUE(broker->subscriptions(StompBroker::MarketEndpoint).isEmpty());
}

TEST_F(StompClientTest, AnErrorFrameOrAnUnknownEndpointEndsTheAttemptWithAnError)
{
    struct Row
    {
        const char *label;
        QString url;
        QVariantMap headers;
    };
    const Row rows[] = {
        {"ERROR before CONNECTED", marketUrl(), {{"accept-version", "1.1"}}},
        {"endpoint the server does not serve", wsBase() + "/webSocket/nothing", {}},
        {"closed port", "ws://127.0.0.1:1/webSocket/market", {}},
        {"not a URL", "::", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        StompClient client(QUrl(row.url, QUrl::StrictMode), {}, StompClient::Options{});
        QSignalSpy finished(&client, &StompClient::connectFinished);
        QSignalSpy lost(&client, &StompClient::disconnected);
        client.connectWithHeaders(row.headers);
        // wait() counts only signals that arrive while it runs. Even an invalid URL therefore has
        // to report its failure after connectWithHeaders has returned, or this times out.
        ASSERT_TRUE(finished.wait(3000));
        EXPECT_FALSE(finished.first().at(1).toString().isEmpty());
        EXPECT_FALSE(client.isConnected());
        // Keeps the event loop running a little longer, so that a second connectFinished or a late
        // disconnected would be caught. disconnected must stay silent because no connection was
        // ever up.
        QTest::qWait(20);
        EXPECT_EQ(finished.size(), 1); // once per attempt
        EXPECT_EQ(lost.size(), 0);
    }
}

TEST_F(StompClientTest, ABrokenFrameFromTheServerDropsTheConnection)
{
    StompClient client(QUrl(marketUrl()), {}, StompClient::Options{});
    QSignalSpy finished(&client, &StompClient::connectFinished);
    QSignalSpy lost(&client, &StompClient::disconnected);
    client.connectWithHeaders({});
    ASSERT_TRUE(finished.wait(3000));
    QStringList bodies;
    client.subscribe("/topic/exchange_rate/*", [&](const StompFrame &m) { bodies.append(QString::fromUtf8(m.body)); });
    // subscribe returns before the broker knows of it. A message published too early would reach
    // nobody, and the wait for "ok" would time out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker->subscriptions(StompBroker::MarketEndpoint).size() == 1; }, 3000));
    // A header value the server escaped wrongly.
    broker->publish(StompBroker::MarketEndpoint, "/topic/exchange_rate/A", "ok");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bodies.size() == 1; }, 3000));
    // sub-0 is the id of this client's first subscription, so the frame is addressed to the
    // handler above. On the wire the value is \q, which is no STOMP 1.2 escape; the client must
    // end the connection and not pass on the body.
    broker->publishRaw(StompBroker::MarketEndpoint, "MESSAGE\nsubscription:sub-0\nbad:\\q\n\nx");
    ASSERT_TRUE(lost.wait(3000));
    EXPECT_TRUE(lost.first().at(0).toString().contains("bad frame"));
    EXPECT_EQ(bodies, QStringList{"ok"});
}

} // namespace
