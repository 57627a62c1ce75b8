/*
 * Serves the sandbox's HTTP requests and takes in its STOMP WebSockets on one port. A request
 * passes an optional gate, then dispatch(), which tries a registered handler and after it a
 * fixture, then an optional filter, before it is logged and written out. Handlers are kept by
 * method and path, together with the parameters that are checked before they run. Upgrades skip
 * all this: the router hands their sockets to the WebSocket server, and they wait there until
 * nextPendingStompSocket() takes them.
 */
#include "SandboxServer.h"

#include "BrokerPages.h"
#include "KLineHistory.h"
#include "PictureOperations.h"
#include "UpgradeRouter.h"

#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

namespace {
// Registration and lookup both go through this key, such as "GET /social/support". The method's
// case does not matter, but the path has to match exactly.
QString routeKey(const QString &method, const QString &path)
{
    return method.toUpper() + u' ' + path;
}

QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options:
        return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch:
        return QStringLiteral("PATCH");
    default:
        return QStringLiteral("OTHER");
    }
}
} // namespace

SandboxServer::SandboxServer(QObject *parent)
    : QAbstractHttpServer(parent)
    , m_webSockets(QStringLiteral("orvantis-sandbox"), QWebSocketServer::NonSecureMode)
{
    // STOMP 1.2 is the only version served, so its subprotocol is the only one selected.
    m_webSockets.setSupportedSubprotocols({QStringLiteral("v12.stomp")});
    QObject::connect(&m_webSockets, &QWebSocketServer::newConnection, this, &SandboxServer::newStompSocket);
    KLineHistory::install(*this);
    PictureOperations::install(*this);
    BrokerPages::install(*this);
    setHandler(QStringLiteral("GET"), QStringLiteral("/social/support"),
               {WireInput::Param::id(QStringLiteral("supportId")),
                WireInput::Param::choice(QStringLiteral("type"),
                                         {QStringLiteral("ANALYSIS"), QStringLiteral("LIVE"), QStringLiteral("NEWS")}),
                WireInput::Param::flag(QStringLiteral("supportFlag"))},
               [this](const SandboxRequest &request) {
                   // Looked up when the request comes, so setSupportHandler() may be called after
                   // construction. A type without a handler gets error 400.
                   const auto handler = m_supportHandlers.constFind(request.params.value(QStringLiteral("type")));
                   if (handler == m_supportHandlers.constEnd())
                       return SandboxReply::error(400, QStringLiteral("Unknown item"));
                   return (*handler)(request);
               });
}

quint16 SandboxServer::start(quint16 port, const QHostAddress &address)
{
    // Our own listener splits upgrades from plain requests, so that the WebSocket handshake is ours.
    auto *router = new UpgradeRouter([this](QTcpSocket *socket) { m_webSockets.handleConnection(socket); }, this);
    // On failure the return value is 0 and the port and the fixtures' base URL stay as they were.
    if (!router->listen(address, port)) {
        delete router;
        return 0;
    }
    bind(router);
    // Read back from the listener, because port 0 lets the system pick one. It must be set before
    // baseUrl() is called on the next line, which builds the address from it.
    m_port = router->serverPort();
    m_fixtures.setBaseUrl(baseUrl());
    return m_port;
}

std::unique_ptr<QWebSocket> SandboxServer::nextPendingStompSocket()
{
    std::unique_ptr<QWebSocket> socket(m_webSockets.nextPendingConnection());
    // The WebSocket server is the socket's parent and would delete it too. Detaching leaves the
    // caller as the sole owner; null means that none is waiting.
    if (socket)
        socket->setParent(nullptr);
    return socket;
}

QString SandboxServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

// Looks in the checked parameters first, then the query, then the top level of a JSON body, and
// the first that has the key wins. A body that is not a JSON object simply has no fields.
QString SandboxRequest::text(const QString &key) const
{
    if (const auto it = params.constFind(key); it != params.constEnd())
        return *it;
    if (query.hasQueryItem(key))
        return query.queryItemValue(key, QUrl::FullyDecoded);
    const QJsonValue field = QJsonDocument::fromJson(body).object().value(key);
    // A JSON number as its shortest exact text; anything but a number or a text is no number.
    if (field.isDouble())
        return QString::number(field.toDouble(), 'g', 17);
    if (field.isString())
        return field.toString();
    // An absent or null field reads as empty, while a boolean, list or object gives a mark that
    // cannot pass for a number.
    return field.isUndefined() || field.isNull() ? QString() : QStringLiteral("?");
}

void SandboxServer::setHandler(const QString &method, const QString &path, Handler handler)
{
    setHandler(method, path, {}, std::move(handler));
}

// Both maps are written under one key, as dispatch() reads them as a pair. Registering a route
// again replaces its handler and its parameters, including those installed by the constructor.
void SandboxServer::setHandler(const QString &method, const QString &path, WireInput::Params params, Handler handler)
{
    const QString key = routeKey(method, path);
    m_routes.insert(key, Route{method.toUpper(), path, std::move(params)});
    m_handlers.insert(key, std::move(handler));
}

QList<SandboxServer::Route> SandboxServer::routes() const
{
    return m_routes.values();
}

void SandboxServer::setSupportHandler(const QString &type, Handler handler)
{
    m_supportHandlers.insert(type, std::move(handler));
}

bool SandboxServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    SandboxRequest req;
    req.method = methodName(request.method());
    req.path = request.url().path();
    req.query = request.query();
    req.body = request.body();
    const auto headers = request.headers();
    // Names are stored in lower case, so they have to be looked up that way.
    for (const auto &[name, value] : headers)
        req.headers.insert(QString::fromLatin1(name).toLower(), value);

    // A reply from the gate replaces dispatch() entirely. The gate runs before the parameters are
    // read, so it sees only the raw request.
    const std::optional<SandboxReply> gated = m_gate ? m_gate(req) : std::nullopt;
    SandboxReply reply = gated ? *gated : dispatch(req);
    // Applies to gated replies as well, and comes before the log line and the encoding so that
    // both show the changed reply.
    if (m_replyFilter)
        m_replyFilter(req, reply);
    // Keys and sizes only: bodies may hold secrets.
    const QString line = QStringLiteral("%1 %2 query-keys=%3 body=%4B -> %5")
                             .arg(req.method, req.path)
                             .arg(req.query.queryItems().size())
                             .arg(req.body.size())
                             .arg(reply.raw ? reply.httpStatus : reply.code);
    m_log.append(line);
    QTextStream(stdout) << "sandbox: " << line << Qt::endl;

    // Shared because the responder cannot be copied, while the function holding it may be kept for
    // a delayed reply.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    const QByteArray body = reply.raw ? *reply.raw : encode(reply);
    const auto respond = [responder, body, reply, socket = QPointer<QTcpSocket>(socket)] {
        // The socket may be closed or deleted during the delay; the QPointer then turns null and
        // nothing is written.
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        responder->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.httpStatus));
        responder->writeHeader("Content-Type", reply.contentType);
        responder->writeHeader("Content-Length", QByteArray::number(body.size()));
        for (const auto &[name, value] : reply.headers)
            responder->writeHeader(name, value);
        responder->writeBody(body);
    };
    if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, socket, respond); // a client that hangs up first gets nothing
    else
        respond();
    // Emitted at once, even when the reply itself is still waiting for its delay. It carries the
    // envelope's code, not the HTTP status.
    Q_EMIT requestHandled(req.method, req.path, reply.code);
    return true;
}

// handleRequest() accepts every request, and an unknown path gets its 404 envelope from
// dispatch().
void SandboxServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

SandboxReply SandboxServer::dispatch(SandboxRequest &request)
{
    const QString key = routeKey(request.method, request.path);
    const auto handler = m_handlers.constFind(key);
    if (handler != m_handlers.constEnd()) {
        // Checks the request against the route's parameters; a refusal is the reply, and the
        // handler does not run.
        if (const auto refused = WireInput::read(m_routes.value(key).params, request))
            return *refused;
        return (*handler)(request);
    }
    if (const auto fixture = m_fixtures.find(request.method, request.path)) {
        const QJsonObject object = fixture->toObject();
        // A fixture with both code and msg is a whole envelope and sets the reply's own code, so
        // it can stand for an error. One with only a code, or a list, is plain data and gets
        // wrapped.
        if (fixture->isObject() && object.contains(QStringLiteral("code")) && object.contains(QStringLiteral("msg")))
            return SandboxReply{object.value(QStringLiteral("code")).toInt(),
                                object.value(QStringLiteral("msg")).toString(), object.value(QStringLiteral("data"))};
        return SandboxReply::envelope(*fixture);
    }
    SandboxReply missing = SandboxReply::error(404, QStringLiteral("Not found"));
    return missing;
}

// Used only for replies without raw content, which are sent as they are.
QByteArray SandboxServer::encode(const SandboxReply &reply)
{
    QJsonObject envelope{
        {QStringLiteral("code"), reply.code}, {QStringLiteral("msg"), reply.msg}, {QStringLiteral("data"), reply.data}};
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}
