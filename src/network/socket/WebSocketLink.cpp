/*
 * Picks the link for an address and adapts Qt's WebSocket to the common interface. Qt may report
 * one failure through several signals, in varying order, so these paths meet in finish(), which
 * lets a single ended() out per link. The first error heard is stored and becomes the reason
 * given.
 */
#include "WebSocketLink.h"
#include "PlainWebSocket.h"

#include <QTimer>
#include <QWebSocket>

namespace {

// wss:// addresses: Qt's WebSocket, made only for them since its set-up loads the TLS configuration.
class SecureWebSocket : public WebSocketLink
{
public:
    SecureWebSocket()
    {
        connect(&m_socket, &QWebSocket::connected, this, [this] {
            m_open = true;
            Q_EMIT opened();
        });
        // The reason is the stored error, else a failed opening, else an abnormal close code: 1001
        // gives "WebSocket closed (1001)", while 1000 leaves the text empty.
        connect(&m_socket, &QWebSocket::disconnected, this, [this] {
            QString error = m_error;
            if (error.isEmpty() && !m_open) // a refusal may be told before its error
                error =
                    m_socket.errorString().isEmpty() ? QStringLiteral("WebSocket not opened") : m_socket.errorString();
            if (error.isEmpty() && m_socket.closeCode() != QWebSocketProtocol::CloseCodeNormal)
                error = QStringLiteral("WebSocket closed (%1)").arg(int(m_socket.closeCode()));
            finish(error);
        });
        connect(&m_socket, &QWebSocket::textMessageReceived, this,
                [this](const QString &text) { Q_EMIT messageReceived(text.toUtf8()); });
        connect(&m_socket, &QWebSocket::binaryMessageReceived, this, &WebSocketLink::messageReceived);
        connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                [this](QAbstractSocket::SocketError) {
                    if (m_error.isEmpty())
                        m_error = m_socket.errorString();
                    // A refused or failed opening may end without a disconnected() signal; end it here then.
                    QTimer::singleShot(0, this, [this] {
                        // Checked one event loop pass later, so that a disconnected() signal can
                        // come first; finish() then ignores this second report.
                        if (m_socket.state() == QAbstractSocket::UnconnectedState)
                            finish(m_error);
                    });
                });
    }
    ~SecureWebSocket() override
    {
        // Cut the signals first, or abort() could run the lambdas above on an object being
        // destroyed.
        m_socket.disconnect(this);
        m_socket.abort();
    }

    void open(const QNetworkRequest &request) override
    {
        m_started = true;
        m_socket.open(request);
    }
    void sendText(const QByteArray &utf8) override { m_socket.sendTextMessage(QString::fromUtf8(utf8)); }
    void close() override { m_socket.close(); }
    void abort() override
    {
        // Set before the socket is aborted, because disconnected() may arrive inside that call and
        // would otherwise find no reason.
        if (m_error.isEmpty())
            m_error = QStringLiteral("connection aborted");
        m_socket.abort();
        finish(m_error);
    }
    bool isOpen() const override { return m_open; }

private:
    void finish(const QString &error)
    {
        // Nothing is reported before open() or after the first end. The flags change before the
        // signal, so a listener already sees isOpen() false.
        if (!m_started || m_ended)
            return;
        m_ended = true;
        m_open = false;
        Q_EMIT ended(error);
    }

    QWebSocket m_socket;
    QString m_error;
    bool m_started = false;
    bool m_open = false;
    bool m_ended = false;
};

} // namespace

std::unique_ptr<WebSocketLink> WebSocketLink::make(const QUrl &url, qsizetype maxMessageSize)
{
    // Any other scheme, not just ws, gets the plain link.
    if (url.scheme().compare(QLatin1String("wss"), Qt::CaseInsensitive) == 0)
        return std::make_unique<SecureWebSocket>();
    return std::make_unique<PlainWebSocket>(maxMessageSize);
}
