/*
 * Runs a client WebSocket over one QTcpSocket, driven by the socket's signals. open() starts the
 * TCP connect, the connected signal sends the HTTP upgrade request, and onReadyRead gathers the
 * answer until readHandshake accepts it; after that, bytes go through m_reader and come out as
 * messages for handle(). m_state decides what the methods may do at any moment. The connection
 * ends through finish(), which emits ended at most once, and an ended object cannot be opened
 * again.
 */
#include "PlainWebSocket.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {
constexpr qsizetype MaxHandshakeBytes = 16 * 1024;
constexpr uint16_t NormalClose = 1000;

// name in lower case
QByteArray headerValue(const QList<QByteArray> &lines, const QByteArray &name)
{
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        // Trimming the value also removes the '\r' that splitting the answer at '\n' leaves
        // behind. The first match wins; a missing header gives an empty array.
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}
} // namespace

PlainWebSocket::PlainWebSocket(qsizetype maxMessageSize, QObject *parent)
    : WebSocketLink(parent)
    , m_reader(maxMessageSize)
{
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_state = State::handshaking;
        m_socket.write(handshake(m_request, m_key));
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, &PlainWebSocket::onReadyRead);
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
        // The server closes the connection after the closing handshake; anything else is a loss.
        finish(m_state == State::closing ? QString() : QStringLiteral("connection lost: ") + m_socket.errorString());
    });
    // A failed connect leaves the socket unconnected without a disconnected signal, so it is
    // reported here. Errors on a socket that is not yet unconnected are left to the handler above.
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_socket.state() == QAbstractSocket::UnconnectedState && m_state != State::closing)
            finish(m_socket.errorString());
    });
}

PlainWebSocket::~PlainWebSocket()
{
    // Cut the signals first: abort() can emit disconnected, which would run finish() on an object
    // half destroyed.
    m_socket.disconnect(this);
    m_socket.flush(); // a last frame written just before (a close) goes out if the socket takes it now
    m_socket.abort();
}

void PlainWebSocket::open(const QNetworkRequest &request)
{
    if (m_state != State::idle)
        return;
    m_request = request;
    QByteArray nonce(16, Qt::Uninitialized);
    // Four 32-bit values fill the 16 nonce bytes exactly.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(nonce.data()), 4);
    m_key = nonce.toBase64();
    m_state = State::connecting;
    const QUrl url = request.url();
    m_socket.connectToHost(url.host(), quint16(url.port(80)));
}

QByteArray PlainWebSocket::handshake(const QNetworkRequest &request, const QByteArray &key)
{
    const QUrl url = request.url();
    QByteArray resource = url.path(QUrl::FullyEncoded).toUtf8();
    if (resource.isEmpty())
        resource = "/";
    if (url.hasQuery())
        resource += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (url.port() != -1 && url.port() != 80)
        host += ':' + QByteArray::number(url.port());
    QByteArray out = "GET " + resource + " HTTP/1.1\r\nHost: " + host +
                     "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key +
                     "\r\nSec-WebSocket-Version: 13\r\n";
    for (const QByteArray &name : request.rawHeaderList()) {
        // Header texts with line breaks would end the request early: those are left out.
        const QByteArray value = request.rawHeader(name);
        if (name.contains('\r') || name.contains('\n') || value.contains('\r') || value.contains('\n'))
            continue;
        out += name + ": " + value + "\r\n";
    }
    out += "\r\n";
    return out;
}

QByteArray PlainWebSocket::acceptFor(const QByteArray &key)
{
    return QCryptographicHash::hash(QByteArray(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"), QCryptographicHash::Sha1)
        .toBase64();
}

bool PlainWebSocket::readHandshake()
{
    // The answer may arrive in pieces, so it is collected in m_head until the blank line that ends
    // the headers.
    m_head += m_socket.readAll();
    const qsizetype end = m_head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_head.size() > MaxHandshakeBytes)
            finish(QStringLiteral("WebSocket handshake answer too long"));
        return false;
    }
    const QList<QByteArray> lines = m_head.left(end).split('\n');
    // The server may send frames right behind its answer; those bytes are already out of the
    // socket and must be fed to the reader below.
    const QByteArray rest = m_head.mid(end + 4);
    m_head.clear();
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/1.1") || status[1] != "101") {
        finish(QStringLiteral("WebSocket handshake refused: ") + QString::fromUtf8(lines.value(0).trimmed()));
        return false;
    }
    // Connection may be a list such as "keep-alive, Upgrade", so it is searched and not compared
    // whole.
    if (headerValue(lines, "upgrade").compare("websocket", Qt::CaseInsensitive) != 0 ||
        !headerValue(lines, "connection").toLower().contains("upgrade") ||
        headerValue(lines, "sec-websocket-accept") != acceptFor(m_key)) {
        finish(QStringLiteral("WebSocket handshake answer not valid"));
        return false;
    }
    m_state = State::open;
    Q_EMIT opened();
    // A slot of opened() may have called close() or abort().
    if (m_state != State::open)
        return false;
    if (!rest.isEmpty()) {
        std::vector<WebSocketFrames::Message> messages;
        const bool ok = m_reader.feed(rest, messages);
        for (const auto &message : messages) {
            handle(message);
            if (m_state == State::ended)
                return false;
        }
        // Messages completed before the bad bytes are delivered first, then the error ends the
        // connection.
        if (!ok) {
            finish(QStringLiteral("WebSocket protocol error: ") + m_reader.errorString());
            return false;
        }
    }
    return true;
}

void PlainWebSocket::onReadyRead()
{
    if (m_state == State::handshaking) {
        if (!readHandshake())
            return;
    }
    if (m_state != State::open && m_state != State::closing)
        return;
    const QByteArray bytes = m_socket.readAll();
    std::vector<WebSocketFrames::Message> messages;
    const bool ok = m_reader.feed(bytes, messages);
    for (const auto &message : messages) {
        handle(message);
        if (m_state == State::ended)
            return;
    }
    if (!ok)
        finish(QStringLiteral("WebSocket protocol error: ") + m_reader.errorString());
}

void PlainWebSocket::handle(const WebSocketFrames::Message &message)
{
    using WebSocketFrames::Opcode;
    switch (message.opcode) {
    case Opcode::text:
    case Opcode::binary:
        // Data that still arrives after close() is dropped; pings and the server's close frame are
        // handled all the same.
        if (m_state == State::open)
            Q_EMIT messageReceived(message.payload);
        break;
    case Opcode::ping:
        write(Opcode::pong, message.payload);
        break;
    case Opcode::close: {
        const uint16_t code = WebSocketFrames::closeCode(message.payload);
        // Answer with the server's own code unless our close frame went out first. 1005 means that
        // no code was given and may not be sent, so 1000 goes out instead. Code 1001, for example,
        // is echoed and reported as "WebSocket closed (1001)".
        if (!m_closeSent)
            write(Opcode::close, WebSocketFrames::closePayload(code == 1005 ? NormalClose : code));
        m_state = State::closing;
        m_socket.disconnectFromHost();
        finish(code == NormalClose ? QString() : QStringLiteral("WebSocket closed (%1)").arg(code));
        break;
    }
    case Opcode::pong:
    case Opcode::continuation:
        break;
    }
}

void PlainWebSocket::write(WebSocketFrames::Opcode opcode, QByteArrayView payload)
{
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    // Client frames must be masked, each with a fresh random key.
    m_socket.write(WebSocketFrames::encode(opcode, payload, QRandomGenerator::global()->generate()));
    if (opcode == WebSocketFrames::Opcode::close)
        m_closeSent = true;
}

void PlainWebSocket::sendText(const QByteArray &utf8)
{
    if (m_state == State::open)
        write(WebSocketFrames::Opcode::text, utf8);
}

// When open, this only sends the close frame; ended follows once the server answers or drops the
// connection. Before the handshake is done there is nothing to close politely, so the attempt is
// aborted. A second call while closing does nothing.
void PlainWebSocket::close()
{
    if (m_state == State::open) {
        write(WebSocketFrames::Opcode::close, WebSocketFrames::closePayload(NormalClose));
        m_state = State::closing;
        return;
    }
    if (m_state != State::closing)
        abort();
}

void PlainWebSocket::abort()
{
    finish(QStringLiteral("connection aborted"));
    // finish() leaves the socket alone once a close frame was sent, so it is aborted here in any
    // case.
    m_socket.abort();
}

void PlainWebSocket::finish(const QString &error)
{
    if (m_state == State::ended || m_state == State::idle)
        return;
    // Set before abort(), whose disconnected signal can come back into finish() and must find the
    // work done.
    m_state = State::ended;
    if (m_socket.state() != QAbstractSocket::UnconnectedState && !m_closeSent)
        m_socket.abort();
    Q_EMIT ended(error);
}
