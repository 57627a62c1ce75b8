#include "UpgradeRouter.h"

#include <QTcpSocket>

namespace {
constexpr qsizetype MaxHeadBytes = 64 * 1024;
}

UpgradeRouter::UpgradeRouter(UpgradeHandler onUpgrade, QObject *parent)
    : QTcpServer(parent)
    , m_onUpgrade(std::move(onUpgrade))
{}

bool UpgradeRouter::isWebSocketUpgrade(const QByteArray &head)
{
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || line.left(colon).trimmed().toLower() != "upgrade")
            continue;
        return line.mid(colon + 1).trimmed().toLower() == "websocket";
    }
    return false;
}

void UpgradeRouter::incomingConnection(qintptr handle)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        socket->deleteLater();
        return;
    }
    QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { route(socket); });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void UpgradeRouter::route(QTcpSocket *socket)
{
    const QByteArray head = socket->peek(MaxHeadBytes);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() >= MaxHeadBytes)
            socket->abort();
        return; // wait for the rest of the head
    }
    socket->disconnect(this);
    QObject::disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (isWebSocketUpgrade(head.left(end))) {
        // The socket stays our child, as a listener's sockets do in Qt's own WebSocket server: that server deletes
        // it when it disconnects, and we take one still open when the sandbox goes (its QWebSocket lets go of it).
        m_onUpgrade(socket);
    } else {
        addPendingConnection(socket); // the HTTP server reads the request from its start
    }
    // The head is already buffered: tell the new reader, as no further readyRead may come.
    Q_EMIT socket->readyRead();
}
