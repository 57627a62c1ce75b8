#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// A plain TCP server on loopback that writes canned HTTP: replies that no real server framework would send (cut
// short, oversized, redirects anywhere), and a record of every byte a client sent it.
class CannedHttpServer
{
public:
    // The answer to every request, unless respond is set.
    QByteArray head;
    QByteArray body;
    bool closeAfter = true;
    // Answers one request (its head and body as received) with the whole reply.
    std::function<QByteArray(const QByteArray &request)> respond;

    // Every request as received, and how many connections were opened.
    QList<QByteArray> received;
    int connections = 0;

    quint16 start()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++connections;
                socket->setParent(&m_server);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
                QObject::connect(socket, &QObject::destroyed, &m_server, [this, socket] { m_pending.remove(socket); });
            }
        });
        return m_server.listen(QHostAddress::LocalHost) ? m_server.serverPort() : 0;
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // Whether any request arrived carrying text.
    bool sawAnywhere(const QByteArray &text) const
    {
        for (const QByteArray &request : received) {
            if (request.contains(text))
                return true;
        }
        return false;
    }

private:
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_pending[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        qsizetype length = 0;
        for (const QByteArray &line : buffer.left(end).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        if (buffer.size() < end + 4 + length)
            return;
        const QByteArray request = buffer.left(end + 4 + length);
        buffer.remove(0, request.size());
        received.append(request);
        if (respond) {
            socket->write(respond(request));
        } else {
            socket->write(head);
            socket->write(body);
        }
        if (closeAfter)
            socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};
