/*
 * Checks the client side of the WebSocket protocol at three depths: the frame reader and writer on
 * bare bytes, the text of the handshake, and whole connections over loopback TCP. The byte tests
 * build server frames by hand and cut them into chunks, so the reader has to keep its state across
 * chunk borders. The connection tests need the Qt event loop: spies count the signals, and the
 * waits for them give up after five seconds. A connection must end with exactly one ended signal,
 * whose text is empty only for a clean close.
 */
#include "network/socket/WebSocketFrames.h"
#include "network/socket/PlainWebSocket.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

namespace {

using WebSocketFrames::Opcode;

// A server frame (never masked): FIN flag, opcode, payload; the length in the shortest form unless forced longer.
QByteArray serverFrame(uint8_t opcode, const QByteArray &payload, bool fin = true, int lengthBytes = 0)
{
    QByteArray f;
    // The top bit is FIN and the low four bits are the opcode: a final text frame starts with
    // 0x81, one with more fragments to follow with 0x01.
    f.append(char((fin ? 0x80 : 0) | opcode));
    const qsizetype n = payload.size();
    // 127 announces an eight-byte length. Forcing lengthBytes to 8 writes a short payload this way
    // too, so "ab" gets seven zero bytes and then 2.
    if (lengthBytes == 8 || n > 0xFFFF) {
        f.append(char(127));
        // Most significant byte first: 70000 is 0x11170, so the eight bytes end in 01 11 70.
        for (int shift = 56; shift >= 0; shift -= 8)
            f.append(char((quint64(n) >> shift) & 0xFF));
    } else if (lengthBytes == 2 || n >= 126) {
        // 126 announces a two-byte length, high byte first: 300 is written as 01 2C.
        f.append(char(126));
        f.append(char(n >> 8));
        f.append(char(n & 0xFF));
    } else {
        // Below 126 the second byte is the length itself. Its top bit stays clear, which marks the
        // frame as unmasked.
        f.append(char(n));
    }
    return f + payload;
}

// Cuts data into pieces of n bytes, the last one shorter if need be: 10 bytes by 7 give 7 and 3.
// Empty data gives no pieces. n must be positive, or the loop would not advance.
std::vector<QByteArray> chunksOf(const QByteArray &data, int n)
{
    std::vector<QByteArray> out;
    for (qsizetype i = 0; i < data.size(); i += n)
        out.push_back(data.mid(i, n));
    return out;
}

// One run of a new reader: the chunks go in one after the other, and messages lists what must come
// out in order, including what was read before a failure.
struct ReaderCase
{
    const char *label;
    std::vector<QByteArray> chunks;
    std::vector<std::pair<Opcode, QByteArray>> messages;
    bool fails = false;
    // Limits the whole message and not just a frame: with a limit of 5, two fragments of 3 bytes
    // fail although each would fit.
    qsizetype maxMessageSize = 1 << 20;
};

TEST(WebSocketFramesTest, ReadsTheServersFrames)
{
    const QByteArray text = serverFrame(0x1, "MESSAGE\n\n{}");
    const QByteArray big(70000, 'x');
    const std::vector<ReaderCase> cases = {
        {"one text frame", {text}, {{Opcode::text, "MESSAGE\n\n{}"}}},
        {"byte by byte", chunksOf(text + text, 1), {{Opcode::text, "MESSAGE\n\n{}"}, {Opcode::text, "MESSAGE\n\n{}"}}},
        {"16-bit length",
         chunksOf(serverFrame(0x2, QByteArray(300, 'b')), 7),
         {{Opcode::binary, QByteArray(300, 'b')}}},
        {"64-bit length", chunksOf(serverFrame(0x1, big), 4096), {{Opcode::text, big}}},
        {"short payload in a long length form", {serverFrame(0x1, "ab", true, 8)}, {{Opcode::text, "ab"}}},
        {"fragments with a ping between them",
         {serverFrame(0x1, "AB", false) + serverFrame(0x9, "p") + serverFrame(0x0, "CD", false) +
          serverFrame(0x0, "EF")},
         {{Opcode::ping, "p"}, {Opcode::text, "ABCDEF"}}},
        {"close with its code",
         {serverFrame(0x8, QByteArray("\x0f\xa0", 2) + "bye")},
         {{Opcode::close, QByteArray("\x0f\xa0", 2) + "bye"}}},
        {"message up to the limit", {serverFrame(0x1, "12345")}, {{Opcode::text, "12345"}}, false, 5},
        {"frame over the limit", {serverFrame(0x1, "123456")}, {}, true, 5},
        {"fragments over the limit", {serverFrame(0x1, "123", false), serverFrame(0x0, "456")}, {}, true, 5},
        {"masked frame", {QByteArray("\x81\x81\x00\x00\x00\x00x", 7)}, {}, true},
        {"reserved bit", {QByteArray("\xC1\x01x", 3)}, {}, true},
        {"unknown opcode", {serverFrame(0x3, "x")}, {}, true},
        {"control frame over 125 bytes", {serverFrame(0x9, QByteArray(126, 'p'))}, {}, true},
        {"fragmented control frame", {serverFrame(0x9, "p", false)}, {}, true},
        {"continuation with nothing to continue", {serverFrame(0x0, "x")}, {}, true},
        {"new message inside a fragmented one", {serverFrame(0x1, "a", false) + serverFrame(0x1, "b")}, {}, true},
        {"frames before a broken one still count",
         {text + serverFrame(0x3, "x")},
         {{Opcode::text, "MESSAGE\n\n{}"}},
         true},
    };
    for (const ReaderCase &c : cases) {
        SCOPED_TRACE(c.label);
        WebSocketFrames::Reader reader(c.maxMessageSize);
        std::vector<WebSocketFrames::Message> got;
        bool ok = true;
        // feed stands to the left of && so that it runs for each chunk, even after a failure; ok
        // stays false once one call has failed.
        for (const QByteArray &chunk : c.chunks)
            ok = reader.feed(chunk, got) && ok;
        EXPECT_EQ(!ok, c.fails) << reader.errorString().toStdString();
        // An assertion that stops the test, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(got.size(), c.messages.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].opcode, c.messages[i].first) << i;
            EXPECT_EQ(got[i].payload, c.messages[i].second) << i;
        }
        // One more good frame, into a list of its own, tells the two outcomes apart: a reader that
        // still works returns true and adds one message, a failed one returns false and adds none.
        std::vector<WebSocketFrames::Message> after;
        EXPECT_EQ(reader.feed(serverFrame(0x1, "ok"), after), !c.fails) << "a broken stream reads nothing more";
        EXPECT_EQ(after.size(), c.fails ? 0u : 1u);
    }
}

// Known answers from the protocol's own examples.
TEST(WebSocketFramesTest, WritesMaskedFramesAndTheAcceptKey)
{
    // 0x85 is the mask bit plus the length 5, and the four key bytes follow it. Payload byte i is
    // XORed with key byte i mod 4: 'H' is 0x48, and 0x48 ^ 0x37 gives 0x7f.
    EXPECT_EQ(WebSocketFrames::encode(Opcode::text, "Hello", 0x37fa213d),
              QByteArray("\x81\x85\x37\xfa\x21\x3d\x7f\x9f\x4d\x51\x58", 11));
    const QByteArray longFrame = WebSocketFrames::encode(Opcode::binary, QByteArray(256, '\0'), 0);
    // 256 needs the two-byte length: 0xfe is the mask bit plus 126, then 01 00. The whole frame is
    // 4 bytes of header, 4 of key and the payload.
    EXPECT_EQ(longFrame.left(4), QByteArray("\x82\xfe\x01\x00", 4));
    EXPECT_EQ(longFrame.size(), 4 + 4 + 256);
    EXPECT_EQ(WebSocketFrames::encode(Opcode::text, QByteArray(70000, 'a'), 0).left(10),
              QByteArray("\x81\xff\x00\x00\x00\x00\x00\x01\x11\x70", 10));
    EXPECT_EQ(PlainWebSocket::acceptFor("dGhlIHNhbXBsZSBub25jZQ=="), QByteArray("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));
    // The code travels as two bytes, high byte first, ahead of the reason: 4000 is 0f a0, the same
    // bytes as in the reader's close case.
    EXPECT_EQ(WebSocketFrames::closeCode(WebSocketFrames::closePayload(4000, "x")), 4000);
    // 1005 is the protocol's value for a close without a code. It is reported locally and does not
    // travel in a close frame.
    EXPECT_EQ(WebSocketFrames::closeCode({}), 1005);
}

TEST(WebSocketFramesTest, HandshakeCarriesTheAddressAndHeaders)
{
    QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:8940/webSocket/market?x=1")));
    request.setRawHeader("Authorization", "token");
    // The CR LF inside this value would end its header line and begin another one, so the text
    // after it must not turn up in the handshake.
    request.setRawHeader("X-Bad", "a\r\nInjected: yes");
    const QByteArray text = PlainWebSocket::handshake(request, "KEY");
    // The query belongs to the request line, and the port to the Host header.
    EXPECT_TRUE(text.startsWith("GET /webSocket/market?x=1 HTTP/1.1\r\nHost: 127.0.0.1:8940\r\n")) << text.data();
    EXPECT_TRUE(text.contains("\r\nSec-WebSocket-Key: KEY\r\n"));
    EXPECT_TRUE(text.contains("\r\nAuthorization: token\r\n"));
    EXPECT_FALSE(text.contains("Injected"));
    // The empty line closes the request; without it a server would go on waiting for headers.
    EXPECT_TRUE(text.endsWith("\r\n\r\n"));
}

// Against Qt's WebSocket server: the handshake, messages both ways, pings answered, and each way a connection ends.
TEST(WebSocketFramesTest, TalksToARealServer)
{
    QWebSocketServer server(QStringLiteral("test"), QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QList<QWebSocket *> peers;
    QStringList received;
    QByteArray header;
    QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
        QWebSocket *peer = server.nextPendingConnection();
        header = peer->request().rawHeader("X-Client");
        QObject::connect(peer, &QWebSocket::textMessageReceived, [&received](const QString &t) { received << t; });
        peers << peer;
    });
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1/market").arg(server.serverPort()));

    // A way to finish an open connection. clean says whether the client must report the end with
    // an empty text: a normal close from either side is clean, a going-away code or an abort is
    // not.
    struct Ending
    {
        const char *label;
        std::function<void(QWebSocket *peer, PlainWebSocket &client)> end;
        bool clean;
    };
    const std::vector<Ending> endings = {
        {"server closes normally", [](QWebSocket *peer, PlainWebSocket &) { peer->close(); }, true},
        {"server closes with a code",
         [](QWebSocket *peer, PlainWebSocket &) { peer->close(QWebSocketProtocol::CloseCodeGoingAway); }, false},
        {"server drops the connection", [](QWebSocket *peer, PlainWebSocket &) { peer->abort(); }, false},
        {"client closes", [](QWebSocket *, PlainWebSocket &client) { client.close(); }, true},
    };
    for (const Ending &ending : endings) {
        SCOPED_TRACE(ending.label);
        // The list is shared by all rounds, and the wait below needs exactly one entry, so a text
        // left from the round before would spoil it.
        received.clear();
        PlainWebSocket client(1 << 20);
        QSignalSpy opened(&client, &WebSocketLink::opened);
        QSignalSpy messages(&client, &WebSocketLink::messageReceived);
        QSignalSpy ended(&client, &WebSocketLink::ended);
        QNetworkRequest request(url);
        request.setRawHeader("X-Client", "orv");
        client.open(request);
        // The client's opened signal and the server's new connection may come in either order.
        // Both are needed, as takeLast requires an entry.
        ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 1 && !peers.isEmpty(); }, 5000));
        EXPECT_EQ(header, QByteArray("orv"));
        QWebSocket *peer = peers.takeLast();
        // Created before the ping goes out, so that the answer cannot be missed. The second
        // argument of pong is the payload sent back.
        QSignalSpy pong(peer, &QWebSocket::pong);
        peer->ping("are you there");
        peer->sendTextMessage(QStringLiteral("CONNECTED\n\n"));
        peer->sendBinaryMessage(QByteArray(200000, 'z'));
        client.sendText("SEND\n\nhi");
        // Exactly two messages: the ping is answered without showing up as a message of its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() == 2 && received.size() == 1 && pong.size(); }, 5000));
        EXPECT_EQ(messages.at(0).at(0).toByteArray(), QByteArray("CONNECTED\n\n"));
        EXPECT_EQ(messages.at(1).at(0).toByteArray().size(), 200000);
        EXPECT_EQ(received.value(0), QStringLiteral("SEND\n\nhi"));
        EXPECT_EQ(pong.at(0).at(1).toByteArray(), QByteArray("are you there"));

        ending.end(peer, client);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() == 1; }, 5000));
        EXPECT_EQ(ended.at(0).at(0).toString().isEmpty(), ending.clean) << ended.at(0).at(0).toString().toStdString();
        EXPECT_FALSE(client.isOpen());
        // Keeps the event loop running a little longer, so that a second ended signal queued
        // behind the first would be counted.
        QTest::qWait(50);
        EXPECT_EQ(ended.size(), 1) << "the end is reported once";
        // takeLast has already removed it from the list, so the next round finds the list empty
        // and waits for its own connection.
        delete peer;
    }
}

TEST(WebSocketFramesTest, FailedOpeningsEndOnce)
{
    // Something that answers HTTP but refuses the upgrade, and a port where nobody listens.
    QTcpServer http;
    ASSERT_TRUE(http.listen(QHostAddress::LocalHost));
    QObject::connect(&http, &QTcpServer::newConnection, [&http] {
        QTcpSocket *s = http.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
            s->readAll();
            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        });
    });
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Read before close(), because a server that no longer listens reports port 0.
    const quint16 closedPort = closed.serverPort();
    closed.close();
    const std::vector<std::pair<const char *, QString>> cases = {
        {"refused upgrade", QStringLiteral("ws://127.0.0.1:%1/").arg(http.serverPort())},
        {"nobody listening", QStringLiteral("ws://127.0.0.1:%1/").arg(closedPort)},
        {"nobody listening, secure", QStringLiteral("wss://127.0.0.1:%1/").arg(closedPort)},
    };
    for (const auto &[label, url] : cases) {
        SCOPED_TRACE(label);
        const auto link = WebSocketLink::make(QUrl(url), 1 << 20);
        // make picks the class by scheme: ws gives a PlainWebSocket, wss another kind of link.
        // Both must keep the same promise on failure: one ended signal with a text, and no opened.
        EXPECT_EQ(qobject_cast<PlainWebSocket *>(link.get()) != nullptr, url.startsWith(QLatin1String("ws:")));
        QSignalSpy opened(link.get(), &WebSocketLink::opened);
        QSignalSpy ended(link.get(), &WebSocketLink::ended);
        link->open(QNetworkRequest(QUrl(url)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() == 1; }, 5000));
        EXPECT_FALSE(ended.at(0).at(0).toString().isEmpty());
        QTest::qWait(50);
        EXPECT_EQ(ended.size(), 1);
        EXPECT_EQ(opened.size(), 0);
    }
}

} // namespace
