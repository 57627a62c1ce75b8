/*
 * Serves STOMP 1.2 to WebSocket clients: bytes go from a socket through its session's parser to
 * handleFrame, and messages go out through publish, which walks the sessions and their
 * subscriptions. Sessions are owned by m_sessions; the socket handlers hold just the socket
 * pointer and look the session up again, because an ERROR or a DISCONNECT destroys it at once. A
 * client has to get through CONNECT before its other commands are taken. A faulty frame ends in
 * sendError, after which the session pointer is dead and the caller must return.
 */
#include "StompBroker.h"

#include "SandboxServer.h"
#include "network/socket/StompHeartBeat.h"

#include <QJsonDocument>

StompBroker::StompBroker(SandboxServer *server)
    : QObject(server)
    , m_server(server)
{
    QObject::connect(server, &SandboxServer::newStompSocket, this, &StompBroker::acceptPending);
    // Builds the handler of one topic prefix. The prefix is copied into the inner lambda because
    // the handler runs long after this constructor has returned.
    const auto hook = [this](const QString &prefix) {
        return [this, prefix](const SandboxRequest &request) {
            // A body that is no JSON object becomes an empty object here and ends in the 400
            // below. Going through QVariant lets roomId be a number as well as a string: 42 and
            // "42" both publish to /topic/new_message_42.
            const QJsonObject message = QJsonDocument::fromJson(request.body).object();
            const QString roomId = message.value(QStringLiteral("roomId")).toVariant().toString();
            if (roomId.isEmpty())
                return SandboxReply::error(400, QStringLiteral("roomId missing"));
            // Counts deliveries, not clients. It is 0 when no subscription matches or the broker
            // is silent, and the reply is still a success.
            const int delivered =
                publish(ImEndpoint, prefix + roomId, QJsonDocument(message).toJson(QJsonDocument::Compact));
            return SandboxReply::envelope(QJsonObject{{QStringLiteral("delivered"), delivered}});
        };
    };
    server->setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/im/new_message"),
                       hook(QStringLiteral("/topic/new_message_")));
    server->setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/im/message_blocked"),
                       hook(QStringLiteral("/topic/message_blocked_")));
}

StompBroker::~StompBroker()
{
    // The members are destroyed after this body. A socket that reported its disconnection then
    // would call back into closeSession while m_sessions is being torn down.
    for (auto &session : m_sessions)
        session->socket->disconnect(this);
}

void StompBroker::acceptPending()
{
    while (m_server->hasPendingStompSockets()) {
        std::unique_ptr<QWebSocket> socket = m_server->nextPendingStompSocket();
        if (!socket)
            continue;
        const QString path = socket->requestUrl().path();
        if (path != MarketEndpoint && path != ImEndpoint) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("unknown endpoint"));
            // The close handshake still needs the socket, so the event loop deletes it later
            // instead of the unique_ptr at the end of this turn.
            socket.release()->deleteLater();
            continue;
        }
        // Emptied first so that no header of the previous client stays behind. A refused path does
        // not get this far and leaves the earlier headers in place.
        m_lastUpgradeHeaders.clear();
        for (const QByteArray &name : socket->request().rawHeaderList())
            m_lastUpgradeHeaders.insert(QString::fromLatin1(name).toLower(),
                                        QString::fromUtf8(socket->request().rawHeader(name)));
        auto session = std::make_unique<Session>();
        session->endpoint = path;
        // The unique_ptr moves into the session on the next line; this pointer is what the
        // handlers use to find the session again.
        QWebSocket *raw = socket.get();
        session->socket = std::move(socket);
        // The parser works on bytes, so text is turned back into UTF-8 and then takes the same way
        // as a binary message.
        QObject::connect(raw, &QWebSocket::textMessageReceived, this, [this, raw](const QString &text) {
            if (Session *s = findSession(raw))
                onBytes(s, text.toUtf8());
        });
        QObject::connect(raw, &QWebSocket::binaryMessageReceived, this, [this, raw](const QByteArray &bytes) {
            if (Session *s = findSession(raw))
                onBytes(s, bytes);
        });
        QObject::connect(raw, &QWebSocket::disconnected, this, [this, raw] {
            if (Session *s = findSession(raw))
                closeSession(s);
        });
        m_sessions.push_back(std::move(session));
    }
}

StompBroker::Session *StompBroker::findSession(QWebSocket *socket)
{
    for (auto &session : m_sessions) {
        if (session->socket.get() == socket)
            return session.get();
    }
    // The session was closed in the meantime; the callers then drop the event.
    return nullptr;
}

void StompBroker::onBytes(Session *session, QByteArrayView bytes)
{
    std::vector<StompFrame> frames;
    // Frames completed ahead of a parse error are still handled below, and the ERROR follows them.
    const bool ok = session->parser.feed(bytes, frames);
    // Kept outside the session because handleFrame may destroy it, and session->socket could then
    // no longer be read for the check in the loop.
    QWebSocket *socket = session->socket.get();
    for (const StompFrame &frame : frames) {
        handleFrame(session, frame);
        if (findSession(socket) != session)
            return; // closed by this frame
    }
    if (!ok)
        sendError(session, session->parser.errorString());
}

void StompBroker::handleFrame(Session *session, const StompFrame &frame)
{
    // Read before the command is looked at, so that an ERROR can also name the receipt the client
    // waits for.
    const QString receipt = frame.header(QStringLiteral("receipt"));
    if (frame.command == QLatin1String("CONNECT") || frame.command == QLatin1String("STOMP")) {
        // Recorded before the version check, so the headers of a refused CONNECT can be read as
        // well.
        m_lastConnectHeaders = frame.headers;
        // The header is a comma-separated list: "1.1,1.2" is accepted, while "1.0,1.1" or a
        // missing header is refused with the served version in the ERROR.
        if (!frame.header(QStringLiteral("accept-version")).split(u',').contains(QStringLiteral("1.2"))) {
            sendError(session, QStringLiteral("only STOMP 1.2 is served"), receipt,
                      {{QStringLiteral("version"), QStringLiteral("1.2")}});
            return;
        }
        // When parseHeader yields no value the client counts as "0,0", which offers and asks for
        // no heart-beats.
        const auto clientBeat =
            StompHeartBeat::parseHeader(frame.header(QStringLiteral("heart-beat"))).value_or(std::pair{0, 0});
        const StompHeartBeat beat =
            StompHeartBeat::negotiate(m_heartBeatSend, m_heartBeatReceive, clientBeat.first, clientBeat.second);
        session->connected = true;
        StompFrame connected{QStringLiteral("CONNECTED"), {}, {}};
        connected.addHeader(QStringLiteral("version"), QStringLiteral("1.2"));
        // Our own two figures are sent, not the negotiated ones, since the client works out the
        // result from them and its own pair.
        connected.addHeader(QStringLiteral("heart-beat"),
                            QStringLiteral("%1,%2").arg(m_heartBeatSend).arg(m_heartBeatReceive));
        connected.addHeader(QStringLiteral("server"), QStringLiteral("orvantis-sandbox/1.0"));
        sendFrame(session, connected);
        if (beat.sendEveryMs > 0) {
            session->heartBeat = std::make_unique<QTimer>();
            // The timer is owned by the session and goes with it. Silence is tested at each tick,
            // so it can be switched while the timer runs, without a new CONNECT.
            QWebSocket *socket = session->socket.get();
            QObject::connect(session->heartBeat.get(), &QTimer::timeout, this, [this, socket] {
                if (!m_silent && findSession(socket))
                    socket->sendTextMessage(QStringLiteral("\n"));
            });
            session->heartBeat->start(beat.sendEveryMs);
        }
        Q_EMIT sessionStarted(session->endpoint);
        // CONNECTED is the whole answer to a CONNECT, so the RECEIPT at the end is not reached.
        return;
    }
    if (!session->connected) {
        sendError(session, QStringLiteral("CONNECT first"), receipt);
        return;
    }
    if (frame.command == QLatin1String("SUBSCRIBE")) {
        const QString destination = frame.header(QStringLiteral("destination"));
        const QString id = frame.header(QStringLiteral("id"));
        const QString ack = frame.header(QStringLiteral("ack"), QStringLiteral("auto"));
        if (destination.isEmpty() || id.isEmpty()) {
            sendError(session, QStringLiteral("SUBSCRIBE needs destination and id"), receipt);
            return;
        }
        if (ack != QLatin1String("auto") && ack != QLatin1String("client") &&
            ack != QLatin1String("client-individual")) {
            sendError(session, QStringLiteral("unknown ack mode ") + ack, receipt);
            return;
        }
        // An id names one subscription within its session: a second SUBSCRIBE with the same id
        // replaces the first, yet both are counted below.
        session->subscriptions.insert(id, Subscription{destination, patternFor(destination), ack});
        m_subscribeCounts[destination] += 1;
        Q_EMIT subscribed(session->endpoint, destination);
    } else if (frame.command == QLatin1String("UNSUBSCRIBE")) {
        // An unknown id is not an error. It leaves the count as it is, and the client still gets
        // the receipt it asked for.
        if (session->subscriptions.remove(frame.header(QStringLiteral("id"))))
            ++m_unsubscribeCount;
    } else if (frame.command == QLatin1String("SEND") || frame.command == QLatin1String("ACK") ||
               frame.command == QLatin1String("NACK")) {
        if (frame.command != QLatin1String("SEND") && !frame.hasHeader(QStringLiteral("id"))) {
            sendError(session, frame.command + QStringLiteral(" needs id"), receipt);
            return;
        }
        // A frame of a transaction is checked now and carried out at COMMIT; its receipt goes out now.
        const QString transaction = frame.header(QStringLiteral("transaction"));
        if (transaction.isEmpty()) {
            carryOut(session, frame);
        } else if (auto held = session->transactions.find(transaction); held != session->transactions.end()) {
            held->push_back(frame);
        } else {
            sendError(session, QStringLiteral("unknown transaction ") + transaction, receipt);
            return;
        }
    } else if (frame.command == QLatin1String("BEGIN") || frame.command == QLatin1String("COMMIT") ||
               frame.command == QLatin1String("ABORT")) {
        if (!handleTransaction(session, frame, receipt))
            return;
    } else if (frame.command == QLatin1String("DISCONNECT")) {
        // The receipt has to leave before the close, as it tells the client that its earlier
        // frames were processed. The common RECEIPT at the end cannot serve, because the session
        // is gone by then.
        if (!receipt.isEmpty()) {
            StompFrame reply{QStringLiteral("RECEIPT"), {{QStringLiteral("receipt-id"), receipt}}, {}};
            sendFrame(session, reply);
        }
        session->socket->close();
        closeSession(session);
        return;
    } else {
        sendError(session, QStringLiteral("unknown command ") + frame.command, receipt);
        return;
    }
    // Reached just by frames that were accepted; the faulty ones returned above, where their ERROR
    // already carried the receipt.
    if (!receipt.isEmpty())
        sendFrame(session, StompFrame{QStringLiteral("RECEIPT"), {{QStringLiteral("receipt-id"), receipt}}, {}});
}

bool StompBroker::handleTransaction(Session *session, const StompFrame &frame, const QString &receipt)
{
    const QString name = frame.header(QStringLiteral("transaction"));
    if (name.isEmpty()) {
        sendError(session, frame.command + QStringLiteral(" needs transaction"), receipt);
        return false;
    }
    const bool open = session->transactions.contains(name);
    if (frame.command == QLatin1String("BEGIN")) {
        if (open) {
            sendError(session, QStringLiteral("transaction already begun ") + name, receipt);
            return false;
        }
        session->transactions.insert(name, {});
        return true;
    }
    if (!open) {
        sendError(session, QStringLiteral("unknown transaction ") + name, receipt);
        return false;
    }
    // Taking the entry out ends the transaction for COMMIT and ABORT alike, so its name can be
    // begun again. COMMIT then carries the frames out in the order they came.
    const std::vector<StompFrame> frames = session->transactions.take(name);
    if (frame.command == QLatin1String("COMMIT")) {
        for (const StompFrame &held : frames)
            carryOut(session, held);
    }
    return true;
}

// A SEND is published on the sender's own endpoint, and the sender gets it back when one of its
// own subscriptions matches.
void StompBroker::carryOut(Session *session, const StompFrame &frame)
{
    // Messages are not redelivered here, so an ACK or NACK changes nothing.
    if (frame.command == QLatin1String("SEND"))
        publish(session->endpoint, frame.header(QStringLiteral("destination")), frame.body,
                frame.header(QStringLiteral("content-type")));
}

void StompBroker::sendFrame(Session *session, const StompFrame &frame)
{
    if (m_silent)
        return;
    session->socket->sendTextMessage(QString::fromUtf8(frame.serialize()));
}

// Destroys the session, so callers must not touch it afterwards. On a silent broker the ERROR
// frame is held back but the socket closes all the same.
void StompBroker::sendError(Session *session, const QString &message, const QString &receipt,
                            const QList<std::pair<QString, QString>> &extra)
{
    StompFrame error{QStringLiteral("ERROR"), {{QStringLiteral("message"), message}}, {}};
    if (!receipt.isEmpty())
        error.addHeader(QStringLiteral("receipt-id"), receipt);
    error.headers.append(extra);
    sendFrame(session, error);
    session->socket->close(QWebSocketProtocol::CloseCodeProtocolError);
    closeSession(session);
}

void StompBroker::closeSession(Session *session)
{
    auto it = std::find_if(m_sessions.begin(), m_sessions.end(),
                           [&](const std::unique_ptr<Session> &s) { return s.get() == session; });
    // The pointer is compared and not read up to here, so a second call for a session that is
    // already gone does nothing.
    if (it == m_sessions.end())
        return;
    std::unique_ptr<Session> owned = std::move(*it);
    m_sessions.erase(it);
    // Comes before the release so that the dying socket cannot report back to the broker.
    owned->socket->disconnect(this);
    if (owned->heartBeat)
        owned->heartBeat->stop();
    // We may be inside one of the socket's signals.
    owned->socket.release()->deleteLater();
}

void StompBroker::dropAllConnections()
{
    // The list is emptied before the sockets are aborted, so the counts are 0 from here on.
    // abort() skips the closing handshake, and with the signals cut no closeSession runs during
    // the loop.
    auto sessions = std::move(m_sessions);
    m_sessions.clear();
    for (auto &session : sessions) {
        session->socket->disconnect(this);
        session->socket->abort();
        session->socket.release()->deleteLater();
    }
}

int StompBroker::publish(const QString &endpoint, const QString &destination, const QByteArray &body)
{
    return publish(endpoint, destination, body, QStringLiteral("application/json;charset=UTF-8"));
}

// A client with two matching subscriptions gets two MESSAGE frames, each with its own subscription
// id, and both are counted in the result.
int StompBroker::publish(const QString &endpoint, const QString &destination, const QByteArray &body,
                         const QString &contentType)
{
    if (m_silent)
        return 0;
    int delivered = 0;
    for (auto &session : m_sessions) {
        if (!session->connected || session->endpoint != endpoint)
            continue;
        for (auto it = session->subscriptions.cbegin(); it != session->subscriptions.cend(); ++it) {
            if (!it->pattern.match(destination).hasMatch())
                continue;
            StompFrame message{QStringLiteral("MESSAGE"), {}, body};
            message.addHeader(QStringLiteral("destination"), destination);
            message.addHeader(QStringLiteral("subscription"), it.key());
            // Numbered per session from 1. In the two client modes the same number doubles as the
            // ack header, which the client returns as the id of its ACK or NACK.
            const QString messageId = QString::number(++session->messageCounter);
            message.addHeader(QStringLiteral("message-id"), messageId);
            if (it->ack != QLatin1String("auto"))
                message.addHeader(QStringLiteral("ack"), messageId);
            if (!contentType.isEmpty())
                message.addHeader(QStringLiteral("content-type"), contentType);
            // The length is in bytes, not characters: a body of one "é" in UTF-8 gives 2.
            message.addHeader(QStringLiteral("content-length"), QString::number(body.size()));
            sendFrame(session.get(), message);
            ++delivered;
        }
    }
    return delivered;
}

void StompBroker::publishRaw(const QString &endpoint, const QByteArray &bytes)
{
    for (auto &session : m_sessions) {
        // The NUL that ends a STOMP frame is added here, so callers pass the frame without it. A
        // binary message carries bytes that are not valid UTF-8 unchanged.
        if (session->connected && session->endpoint == endpoint)
            session->socket->sendBinaryMessage(bytes + QByteArray(1, '\0'));
    }
}

int StompBroker::postChatMessage(const QString &roomId, const QJsonObject &message)
{
    return publish(ImEndpoint, QStringLiteral("/topic/new_message_") + roomId,
                   QJsonDocument(message).toJson(QJsonDocument::Compact));
}

int StompBroker::postBlockedMessage(const QString &roomId, const QJsonObject &message)
{
    return publish(ImEndpoint, QStringLiteral("/topic/message_blocked_") + roomId,
                   QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void StompBroker::sendHeartBeats()
{
    if (m_silent)
        return;
    for (auto &session : m_sessions) {
        if (session->connected)
            session->socket->sendTextMessage(QStringLiteral("\n"));
    }
}

// Takes effect at the next CONNECT; timers that already run keep their interval.
void StompBroker::setHeartBeat(int sx, int sy)
{
    m_heartBeatSend = sx;
    m_heartBeatReceive = sy;
}

// Includes sockets that have not sent CONNECT yet, which stompSessionCount leaves out.
int StompBroker::connectionCount() const
{
    return int(m_sessions.size());
}

int StompBroker::stompSessionCount() const
{
    return int(std::count_if(m_sessions.begin(), m_sessions.end(),
                             [](const std::unique_ptr<Session> &s) { return s->connected; }));
}

QStringList StompBroker::subscriptions(const QString &endpoint) const
{
    QStringList out;
    for (const auto &session : m_sessions) {
        if (session->endpoint != endpoint)
            continue;
        for (const Subscription &subscription : session->subscriptions)
            out.append(subscription.destination);
    }
    // The hash of subscriptions has no fixed order, so sorting gives tests a stable list.
    out.sort();
    return out;
}

// Turns "/topic/group/7/price_*" into a pattern for "/topic/price_" plus characters other than a
// slash, possibly none. The published destination is compared as it is given, so it has to come
// without the group step.
QRegularExpression StompBroker::patternFor(const QString &destination)
{
    // Every group sees the same data: drop the group step before matching.
    static const QRegularExpression group(QStringLiteral("/group/[^/]+/"));
    QString plain = destination;
    plain.replace(group, QStringLiteral("/"));
    // Escaping comes first so that dots and other signs match literally. It turns "*" into "\*",
    // which is why the next step looks for the escaped form.
    QString regex = QRegularExpression::escape(plain);
    regex.replace(QStringLiteral("\\*"), QStringLiteral("[^/]*"));
    return QRegularExpression(QRegularExpression::anchoredPattern(regex));
}
