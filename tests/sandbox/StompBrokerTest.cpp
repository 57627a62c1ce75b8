/*
 * Drives the STOMP broker over a real WebSocket and checks the frames that come back. Incoming
 * texts go through the parser into one growing list, frames, and the tests wait on its size and
 * read it by position, so the order of arrival is part of what they check. A test first calls
 * open(), then connectStomp(), which puts the CONNECTED frame at index 0; what follows starts at
 * index 1. Tests that connect repeatedly clear the list, the parser and the signal connections
 * before each round.
 */
#include "StompBroker.h"
#include "SandboxServer.h"
#include "network/socket/StompFrameParser.h"
#include "support/QStringPrinter.h"

#include <QTest>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>

#include <gtest/gtest.h>

// The sandbox's STOMP server, spoken to frame by frame by a plain WebSocket client: what a STOMP 1.2 client may
// rely on.
namespace {

class StompBrokerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(0), 0);
        broker = new StompBroker(&server);
        // Zero in a STOMP heart-beat means none is sent or wanted, which suits tests that count
        // what arrives.
        broker->setHeartBeat(0, 0);
    }

    // Opens the market endpoint offering these subprotocols; true once the handshake is done.
    bool open(const QStringList &subprotocols = {})
    {
        // Each call adds another connection on the same socket. A second open() without
        // socket.disconnect() before it would feed every text to the parser twice and double the
        // frames.
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket,
                         [this](const QString &text) { parser.feed(text.toUtf8(), frames); });
        QWebSocketHandshakeOptions options;
        options.setSubprotocols(subprotocols);
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(server.port()).arg(StompBroker::MarketEndpoint)),
                    options);
        return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000);
    }
    void send(const StompFrame &frame) { socket.sendTextMessage(QString::fromUtf8(frame.serialize())); }
    // Returns true on the first frame of whatever kind, an ERROR included, so a caller that cares
    // must check the command. The list has to be empty beforehand, or the wait ends at once on an
    // old frame.
    bool connectStomp(const QString &version = QStringLiteral("1.2"))
    {
        send({QStringLiteral("CONNECT"), {{"accept-version", version}, {"host", "127.0.0.1"}}, {}});
        return QTest::qWaitFor([&] { return !frames.empty(); }, 3000);
    }
    // Waits for the next frame after those seen so far.
    const StompFrame *next(size_t seen)
    {
        // The count already seen is also the index of the frame awaited: after CONNECTED alone,
        // next(1) waits for a size of 2 and gives frames[1]. The pointer leads into the vector, so
        // it should be used before more frames arrive, since growth can move them. A timeout gives
        // nullptr.
        if (!QTest::qWaitFor([&] { return frames.size() > seen; }, 3000))
            return nullptr;
        return &frames[seen];
    }

    SandboxServer server;
    StompBroker *broker = nullptr;
    QWebSocket socket;
    StompFrameParser parser;
    std::vector<StompFrame> frames;
};

TEST_F(StompBrokerTest, SelectsTheStompSubprotocolWhenOffered)
{
    // With several offers the highest version wins: v10, v11 and v12 together give v12.stomp. The
    // last row offers nothing and must still get a working STOMP session.
    struct Case
    {
        const char *label;
        QStringList offered;
        QString selected;
    } cases[] = {
        {"v12.stomp", {"v12.stomp"}, "v12.stomp"},
        {"all three", {"v10.stomp", "v11.stomp", "v12.stomp"}, "v12.stomp"},
        {"an unknown one beside it", {"mqtt", "v12.stomp"}, "v12.stomp"},
        {"none", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        frames.clear();
        socket.disconnect();
        parser.reset();
        ASSERT_TRUE(open(c.offered));
        EXPECT_EQ(socket.subprotocol(), c.selected);
        ASSERT_TRUE(connectStomp());
        EXPECT_EQ(frames.front().command, QStringLiteral("CONNECTED"));
        socket.close();
        // The same socket is opened again in the next round, so it has to be fully closed first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
    }
}

TEST_F(StompBrokerTest, ClientAckModesGetAnAckHeaderAndAcknowledgementsAreAccepted)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(connectStomp());
    // This subscription names no ack mode, and STOMP then takes "auto", in which messages need no
    // acknowledgement.
    send({QStringLiteral("SUBSCRIBE"), {{"destination", "/topic/exchange_rate/*"}, {"id", "auto"}}, {}});
    send({QStringLiteral("SUBSCRIBE"),
          {{"destination", "/topic/latest_quotation/*.*"}, {"id", "c"}, {"ack", "client"}},
          {}});
    send({QStringLiteral("SUBSCRIBE"),
          {{"destination", "/topic/new_message_*"}, {"id", "ci"}, {"ack", "client-individual"}, {"receipt", "r1"}},
          {}});
    // Only the last SUBSCRIBE asks for a receipt. Frames on one connection are handled in order,
    // so its RECEIPT at index 1 shows that all three subscriptions stand before anything is
    // published.
    const StompFrame *receipt = next(1);
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->command, QStringLiteral("RECEIPT"));

    // Each destination fits one of the three patterns, so three messages arrive at indexes 2 to 4,
    // in the order published: auto, client, client-individual.
    broker->publish(StompBroker::MarketEndpoint, "/topic/exchange_rate/EURUSD", "1");
    broker->publish(StompBroker::MarketEndpoint, "/topic/latest_quotation/forex.EURUSD", "2");
    broker->publish(StompBroker::MarketEndpoint, "/topic/new_message_7", "3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() == 5; }, 3000));
    EXPECT_FALSE(frames[2].hasHeader(QStringLiteral("ack")));
    for (size_t i : {3u, 4u}) {
        EXPECT_EQ(frames[i].command, QStringLiteral("MESSAGE"));
        EXPECT_FALSE(frames[i].header(QStringLiteral("ack")).isEmpty())
            << frames[i].header("subscription").toStdString();
    }

    // The id of an ACK or NACK is the value of the ack header on the message it answers. The
    // receipts make the silent success visible, as frames 5 and 6.
    send({QStringLiteral("ACK"), {{"id", frames[3].header(QStringLiteral("ack"))}, {"receipt", "r2"}}, {}});
    send({QStringLiteral("NACK"), {{"id", frames[4].header(QStringLiteral("ack"))}, {"receipt", "r3"}}, {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() == 7; }, 3000));
    EXPECT_EQ(frames[5].header(QStringLiteral("receipt-id")), QStringLiteral("r2"));
    EXPECT_EQ(frames[6].header(QStringLiteral("receipt-id")), QStringLiteral("r3"));
    EXPECT_EQ(broker->stompSessionCount(), 1);
}

TEST_F(StompBrokerTest, ErrorsNameTheVersionAndTheReceipt)
{
    struct Case
    {
        const char *label;
        bool connectFirst;
        StompFrame frame;
        QList<std::pair<QString, QString>> expected; // headers the ERROR must carry
    } cases[] = {
        {"unsupported version",
         false,
         {QStringLiteral("CONNECT"), {{"accept-version", "1.0,1.1"}, {"host", "h"}, {"receipt", "c1"}}, {}},
         {{"version", "1.2"}, {"receipt-id", "c1"}}},
        {"bad SUBSCRIBE with a receipt",
         true,
         {QStringLiteral("SUBSCRIBE"), {{"destination", "/topic/x"}, {"receipt", "s1"}}, {}},
         {{"receipt-id", "s1"}}},
        {"ACK without id, with a receipt",
         true,
         {QStringLiteral("ACK"), {{"receipt", "a1"}}, {}},
         {{"receipt-id", "a1"}}},
        {"BEGIN without a transaction name",
         true,
         {QStringLiteral("BEGIN"), {{"receipt", "b1"}}, {}},
         {{"receipt-id", "b1"}}},
        {"COMMIT of a transaction never begun",
         true,
         {QStringLiteral("COMMIT"), {{"transaction", "t9"}, {"receipt", "m1"}}, {}},
         {{"receipt-id", "m1"}}},
        {"SEND in a transaction never begun",
         true,
         {QStringLiteral("SEND"), {{"destination", "/topic/x"}, {"transaction", "t9"}, {"receipt", "d1"}}, "x"},
         {{"receipt-id", "d1"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        frames.clear();
        parser.reset();
        socket.disconnect();
        ASSERT_TRUE(open());
        // How many frames precede the ERROR. In the first row the faulty frame is the CONNECT
        // itself, so the ERROR is frame 0; in the others CONNECTED comes first and the ERROR is
        // frame 1.
        size_t seen = 0;
        if (c.connectFirst) {
            ASSERT_TRUE(connectStomp());
            seen = 1;
        }
        send(c.frame);
        const StompFrame *error = next(seen);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->command, QStringLiteral("ERROR"));
        for (const auto &[name, value] : c.expected)
            EXPECT_EQ(error->header(name), value) << name.toStdString();
        // STOMP has the server close the connection after an ERROR. The wait checks that, and also
        // frees the socket for the next row.
        ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
    }
}

TEST_F(StompBrokerTest, TransactionsHoldTheirFramesUntilCommitAndAbortDropsThem)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(connectStomp());
    send({QStringLiteral("SUBSCRIBE"), {{"destination", "/topic/new_message_*"}, {"id", "s"}, {"receipt", "r"}}, {}});
    ASSERT_NE(next(1), nullptr);
    // An empty transaction name leaves the header out, which makes a plain SEND that is delivered
    // at once.
    const auto sendIn = [this](const char *transaction, const char *body) {
        StompFrame frame{QStringLiteral("SEND"), {{"destination", "/topic/new_message_1"}}, body};
        if (*transaction)
            frame.addHeader(QStringLiteral("transaction"), QLatin1String(transaction));
        send(frame);
    };
    send({QStringLiteral("BEGIN"), {{"transaction", "t1"}}, {}});
    sendIn("t1", "first");
    sendIn("", "at once");
    send({QStringLiteral("BEGIN"), {{"transaction", "t2"}, {"receipt", "b2"}}, {}});
    sendIn("t2", "aborted");
    // This ACK belongs to t2 and is dropped with it, so it draws no frame of its own.
    send({QStringLiteral("ACK"), {{"id", "1"}, {"transaction", "t2"}}, {}});
    send({QStringLiteral("ABORT"), {{"transaction", "t2"}}, {}});
    sendIn("t1", "second");
    send({QStringLiteral("COMMIT"), {{"transaction", "t1"}, {"receipt", "c1"}}, {}});
    // Seven frames: CONNECTED, RECEIPT r, then the five listed below. "at once" overtakes "first"
    // although it was sent later, because "first" waits for the COMMIT; "aborted" never shows up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() == 7; }, 3000));
    QStringList seen;
    for (size_t i = 2; i < frames.size(); ++i)
        seen.append(frames[i].command + u' ' +
                    (frames[i].command == QLatin1String("MESSAGE") ? QString::fromUtf8(frames[i].body)
                                                                   : frames[i].header(QStringLiteral("receipt-id"))));
    EXPECT_EQ(seen, (QStringList{"MESSAGE at once", "RECEIPT b2", "MESSAGE first", "MESSAGE second", "RECEIPT c1"}));
    EXPECT_EQ(broker->stompSessionCount(), 1);

    // A finished transaction is gone: committing it again is an error.
    send({QStringLiteral("COMMIT"), {{"transaction", "t1"}}, {}});
    // Seven frames have been seen, so the ERROR is the one at index 7.
    const StompFrame *error = next(7);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->command, QStringLiteral("ERROR"));
}

TEST_F(StompBrokerTest, SendKeepsItsOwnContentType)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(connectStomp());
    send({QStringLiteral("SUBSCRIBE"), {{"destination", "/topic/new_message_*"}, {"id", "s"}, {"receipt", "r"}}, {}});
    ASSERT_NE(next(1), nullptr);
    // One message brings its content type and one has none. The first must come through unchanged,
    // and the second must not be given a type on the way.
    send({QStringLiteral("SEND"), {{"destination", "/topic/new_message_1"}, {"content-type", "text/plain"}}, "hi"});
    send({QStringLiteral("SEND"), {{"destination", "/topic/new_message_1"}}, "bare"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() == 4; }, 3000));
    EXPECT_EQ(frames[2].body, QByteArray("hi"));
    EXPECT_EQ(frames[2].header(QStringLiteral("content-type")), QStringLiteral("text/plain"));
    EXPECT_EQ(frames[3].body, QByteArray("bare"));
    EXPECT_FALSE(frames[3].hasHeader(QStringLiteral("content-type")));
}

} // namespace
