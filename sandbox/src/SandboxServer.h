#pragma once

#include "FixtureStore.h"
#include "WireInput.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QJsonValue>
#include <QMap>
#include <QWebSocketServer>

#include <functional>

// One request as the sandbox's handlers see it.
struct SandboxRequest
{
    QString method;
    QString path;
    QUrlQuery query;
    QByteArray body;
    QHash<QString, QByteArray> headers; // lower-case names
    QMap<QString, QString> params;      // decoded by the gate (query, or decrypted body)
    // The route's declared numbers, read and checked before its handler runs.
    QHash<QString, Decimal> numbers;

    // A declared number's text: a parameter the gate decoded, else the query's or the JSON body's (the test hooks').
    QString text(const QString &key) const;
    // A declared number; zero for a stop level left out.
    Decimal decimal(const QString &key) const { return numbers.value(key); }
    qint64 integer(const QString &key) const { return qint64(numbers.value(key).toDouble()); }

    // A Boolean parameter as the app sends it: "true" or 1.
    bool flag(const QString &key) const
    {
        const QString value = params.value(key);
        return value == QLatin1String("true") || value == QLatin1String("1");
    }
};

// One reply: an envelope {"code","msg","data"} by default, or raw bytes with a status.
struct SandboxReply
{
    int code = 200;
    QString msg = QStringLiteral("success");
    QJsonValue data;
    int httpStatus = 200;
    std::optional<QByteArray> raw;
    QByteArray contentType = "application/json";
    // Further response headers (a redirect's Location, caching rules).
    QList<std::pair<QByteArray, QByteArray>> headers;
    // Answered this long after the request, to stand for a slow server.
    int delayMs = 0;

    static SandboxReply envelope(const QJsonValue &data) { return SandboxReply{200, QStringLiteral("success"), data}; }
    static SandboxReply error(int code, const QString &msg) { return SandboxReply{code, msg, QJsonValue()}; }
};

// The local broker: routes requests to handlers, else answers from fixtures, and logs each request.
class SandboxServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    using Handler = std::function<SandboxReply(const SandboxRequest &)>;

    explicit SandboxServer(QObject *parent = nullptr);

    // Listens on a loopback address; port 0 picks a free one. Returns the port, 0 on failure.
    quint16 start(quint16 port = 0, const QHostAddress &address = QHostAddress::LocalHost);
    quint16 port() const { return m_port; }
    QString baseUrl() const;

    void setHandler(const QString &method, const QString &path, Handler handler);
    // A route that reads numbers: each is read and checked as declared before the handler runs, and a number
    // refused is answered with the wire's 400 envelope without running it.
    void setHandler(const QString &method, const QString &path, WireInput::Params params, Handler handler);
    struct Route
    {
        QString method;
        QString path;
        WireInput::Params params;
    };
    // Every route with the numbers it declares.
    QList<Route> routes() const;
    // "/social/support" likes items of several kinds: each kind's owner answers for its own `type`.
    void setSupportHandler(const QString &type, Handler handler);
    // Runs before routing: may decode the request (params) or answer it itself by returning a reply.
    using Gate = std::function<std::optional<SandboxReply>(SandboxRequest &)>;
    void setGate(Gate gate) { m_gate = std::move(gate); }
    // The gate in place, for a test that puts its own in front of it.
    const Gate &gate() const { return m_gate; }
    // Sees every reply before it goes, and may change it (a test that makes some replies late).
    using ReplyFilter = std::function<void(const SandboxRequest &, SandboxReply &)>;
    void setReplyFilter(ReplyFilter filter) { m_replyFilter = std::move(filter); }
    const QStringList &requestLog() const { return m_log; }

    // WebSocket connections whose handshake is done. The handshake selects the "v12.stomp" subprotocol when the
    // client offers it.
    bool hasPendingStompSockets() const { return m_webSockets.hasPendingConnections(); }
    std::unique_ptr<QWebSocket> nextPendingStompSocket();

Q_SIGNALS:
    void requestHandled(const QString &method, const QString &path, int code);
    void newStompSocket();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    SandboxReply dispatch(SandboxRequest &request);
    static QByteArray encode(const SandboxReply &reply);

    FixtureStore m_fixtures;
    QHash<QString, Handler> m_handlers;
    QHash<QString, Route> m_routes;
    QHash<QString, Handler> m_supportHandlers;
    Gate m_gate;
    ReplyFilter m_replyFilter;
    QStringList m_log;
    quint16 m_port = 0;
    QWebSocketServer m_webSockets;
};
