/*
 * Runs a STOMP session over a WebSocketLink. Opening the link leads to CONNECT; received bytes
 * then pass through the parser to handleFrame(), which completes the attempt on CONNECTED or hands
 * a MESSAGE to the handler stored under its subscription id. The flags m_attemptOpen, m_connected
 * and m_closing decide whether the end of the link is reported as a failed attempt, as a loss, or
 * not at all. Slots and handlers may delete the client, so code that goes on after calling them
 * checks a QPointer first.
 */
#include "StompClient.h"

#include "platform/Logging.h"

#include <QNetworkRequest>
#include <QPointer>

StompClient::StompClient(const QUrl &url, const QVariantMap &webSocketHeaders, Options options, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_webSocketHeaders(webSocketHeaders)
    , m_options(options)
    , m_parser(options.maxFrameSize)
{
    QObject::connect(&m_sendTimer, &QTimer::timeout, this, [this] {
        if (m_connected)
            m_socket->sendText(QByteArrayLiteral("\n"));
    });
    // The check runs once per expected interval, while the limit is two intervals. With 10000 ms
    // agreed, the limit is 20000 ms, so silence is noticed roughly 20 to 30 seconds after the last
    // bytes.
    QObject::connect(&m_checkTimer, &QTimer::timeout, this, [this] {
        if (m_connected && m_lastReceived.elapsed() > m_heartBeat.silenceLimitMs())
            abort(QStringLiteral("server silent for %1 ms").arg(m_lastReceived.elapsed()));
    });
}

StompClient::~StompClient()
{
    if (!m_socket)
        return;
    // Cut the signals first, so that abort() cannot call back into an object that is being
    // destroyed.
    m_socket->disconnect(this);
    if (m_connected)
        m_socket->sendText(StompFrame{QStringLiteral("DISCONNECT"), {}, {}}.serialize());
    m_socket->abort();
}

void StompClient::connectWithHeaders(const QVariantMap &headers)
{
    m_connectHeaders = headers;
    // Set before anything can fail, because finishAttempt() reports nothing while this is false.
    // It also lets disconnectFromServer() cancel the delayed report below by clearing the flag.
    m_attemptOpen = true;
    if (!m_url.isValid() || m_url.isEmpty()) {
        // Report on the next turn of the loop, like any other failed attempt.
        QTimer::singleShot(0, this, [this] { finishAttempt({}, QStringLiteral("invalid WebSocket URL")); });
        return;
    }
    QNetworkRequest request(m_url);
    for (auto it = m_webSocketHeaders.cbegin(); it != m_webSocketHeaders.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toString().toUtf8());
    if (m_socket) {
        // Late signals of the old link must not be taken for events of the new one.
        m_socket->disconnect(this);
        m_socket.release()->deleteLater(); // it may be inside one of its own signals
    }
    m_socket = WebSocketLink::make(m_url, m_options.maxFrameSize);
    QObject::connect(m_socket.get(), &WebSocketLink::opened, this, &StompClient::onSocketConnected);
    QObject::connect(m_socket.get(), &WebSocketLink::ended, this, &StompClient::onSocketDisconnected);
    QObject::connect(m_socket.get(), &WebSocketLink::messageReceived, this,
                     [this](const QByteArray &bytes) { onBytes(bytes); });
    m_socket->open(request);
}

void StompClient::onSocketConnected()
{
    StompFrame connect{QStringLiteral("CONNECT"), {}, {}};
    // The caller's headers go in first and the defaults only fill gaps. The name match is
    // case-sensitive, so "Host" does not replace the default "host".
    for (auto it = m_connectHeaders.cbegin(); it != m_connectHeaders.cend(); ++it)
        connect.addHeader(it.key(), it.value().toString());
    if (!connect.hasHeader(QStringLiteral("accept-version")))
        connect.addHeader(QStringLiteral("accept-version"), QStringLiteral("1.2"));
    if (!connect.hasHeader(QStringLiteral("host")))
        connect.addHeader(QStringLiteral("host"), m_url.host());
    if (!connect.hasHeader(QStringLiteral("heart-beat")))
        connect.addHeader(QStringLiteral("heart-beat"),
                          QStringLiteral("%1,%2").arg(m_options.heartBeatSendMs).arg(m_options.heartBeatReceiveMs));
    sendFrame(connect);
}

void StompClient::onSocketDisconnected(const QString &socketError)
{
    // Remember the old state before clearing it. All state is reset before a signal goes out, so
    // slots see a closed client, and a second call finds both flags false and reports nothing.
    const bool wasConnected = m_connected;
    m_connected = false;
    m_subscriptions.clear();
    stopHeartBeats();
    // An error recorded by closeWithError() names the real cause and wins over what the socket
    // says about the resulting abort.
    const QString error = m_pendingError.isEmpty() ? socketError : m_pendingError;
    if (m_attemptOpen) {
        finishAttempt({}, error.isEmpty() ? QStringLiteral("WebSocket closed before CONNECTED") : error);
    } else if (wasConnected && !m_closing) {
        Q_EMIT disconnected(error);
    }
}

void StompClient::onBytes(QByteArrayView bytes)
{
    // Any bytes count as a sign of life, even part of a frame.
    m_lastReceived.start();
    std::vector<StompFrame> frames;
    // Frames completed before a broken one are still in the list, so they are delivered before the
    // error closes the connection.
    const bool ok = m_parser.feed(bytes, frames);
    QPointer<StompClient> self(this);
    for (const StompFrame &frame : frames) {
        handleFrame(frame);
        // A handler may have deleted or closed the client; the remaining frames of this batch are
        // then dropped.
        if (!self || m_closing)
            return;
    }
    if (!ok)
        closeWithError(QStringLiteral("bad frame: ") + m_parser.errorString());
}

void StompClient::handleFrame(const StompFrame &frame)
{
    if (frame.command == QLatin1String("CONNECTED")) {
        if (!m_attemptOpen)
            return;
        // The connected state and the heart-beats come before the signal, so a slot of
        // connectFinished can subscribe at once.
        m_connected = true;
        startHeartBeats(frame);
        finishAttempt(frame, {});
    } else if (frame.command == QLatin1String("MESSAGE")) {
        // A message for an id no longer in the table, such as one already under way when
        // unsubscribe() ran, is dropped.
        const auto found = m_subscriptions.constFind(frame.header(QStringLiteral("subscription")));
        if (found != m_subscriptions.constEnd() && *found && **found) {
            const std::shared_ptr<const MessageHandler> handler = *found; // it may unsubscribe itself
            (*handler)(frame);
        }
    } else if (frame.command == QLatin1String("RECEIPT")) {
        Q_EMIT receiptReceived(frame.header(QStringLiteral("receipt-id")));
    } else if (frame.command == QLatin1String("ERROR")) {
        // This text becomes the error of connectFinished if the frame comes before CONNECTED, or
        // of disconnected if it comes after.
        const QString message = frame.header(QStringLiteral("message"), QStringLiteral("ERROR frame"));
        LOG(LogLevel::Warning, "STOMP ERROR", message);
        QPointer<StompClient> self(this);
        Q_EMIT errorFrameReceived(frame);
        if (self)
            closeWithError(message); // the server closes after ERROR; do not wait for it
    }
}

void StompClient::sendFrame(const StompFrame &frame)
{
    if (m_socket)
        m_socket->sendText(frame.serialize());
}

QString StompClient::subscribe(const QString &destination, MessageHandler handler, const QString &receipt)
{
    if (!m_connected)
        return {};
    const QString id = QStringLiteral("sub-%1").arg(m_nextSubscription++);
    StompFrame frame{QStringLiteral("SUBSCRIBE"), {}, {}};
    frame.addHeader(QStringLiteral("destination"), destination);
    frame.addHeader(QStringLiteral("id"), id);
    if (!receipt.isEmpty())
        frame.addHeader(QStringLiteral("receipt"), receipt);
    // Register the handler before sending, so the id is known before the server can answer.
    m_subscriptions.insert(id, std::make_shared<const MessageHandler>(std::move(handler)));
    sendFrame(frame);
    return id;
}

void StompClient::unsubscribe(const QString &id, const QString &receipt)
{
    // The handler is forgotten even without a connection, but UNSUBSCRIBE is sent only for an id
    // that was still registered, so a repeated call sends nothing.
    if (!m_subscriptions.remove(id) || !m_connected)
        return;
    StompFrame frame{QStringLiteral("UNSUBSCRIBE"), {}, {}};
    frame.addHeader(QStringLiteral("id"), id);
    if (!receipt.isEmpty())
        frame.addHeader(QStringLiteral("receipt"), receipt);
    sendFrame(frame);
}

void StompClient::disconnectFromServer()
{
    // Both flags change before the socket closes, which keeps onSocketDisconnected() from emitting
    // anything. m_closing is not cleared again.
    m_closing = true;
    m_attemptOpen = false;
    if (m_connected)
        sendFrame(StompFrame{QStringLiteral("DISCONNECT"), {}, {}});
    m_connected = false;
    m_subscriptions.clear();
    stopHeartBeats();
    if (m_socket)
        m_socket->close();
}

void StompClient::abort(const QString &error)
{
    closeWithError(error);
}

void StompClient::closeWithError(const QString &error)
{
    if (m_closing)
        return;
    // Stored before the abort, since the link may report its end from inside that call.
    m_pendingError = error;
    QPointer<StompClient> self(this);
    if (m_socket)
        m_socket->abort();
    // abort() may already have delivered the end; make sure the attempt or the loss is reported once.
    if (self && (m_attemptOpen || m_connected))
        onSocketDisconnected(error);
    // Set last: onSocketDisconnected() does not emit disconnected while m_closing is true, so
    // setting it earlier would swallow the loss.
    if (self)
        m_closing = true;
}

void StompClient::startHeartBeats(const StompFrame &connected)
{
    // A missing or malformed header counts as "0,0", which turns both directions off. With our
    // 5000,10000 and the server's 10000,4000 we send every 5000 ms and expect something every
    // 10000 ms.
    const auto server =
        StompHeartBeat::parseHeader(connected.header(QStringLiteral("heart-beat"))).value_or(std::pair{0, 0});
    m_heartBeat =
        StompHeartBeat::negotiate(m_options.heartBeatSendMs, m_options.heartBeatReceiveMs, server.first, server.second);
    m_lastReceived.start();
    if (m_heartBeat.sendEveryMs > 0)
        m_sendTimer.start(m_heartBeat.sendEveryMs);
    if (m_heartBeat.expectEveryMs > 0)
        m_checkTimer.start(m_heartBeat.expectEveryMs);
}

void StompClient::stopHeartBeats()
{
    m_sendTimer.stop();
    m_checkTimer.stop();
}

void StompClient::finishAttempt(const StompFrame &frame, const QString &error)
{
    if (!m_attemptOpen)
        return;
    // Cleared before the signal, so a slot that closes the client does not cause a second report.
    m_attemptOpen = false;
    Q_EMIT connectFinished(frame, error);
}
