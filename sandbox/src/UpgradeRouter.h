#pragma once

#include <QTcpServer>

#include <functional>

class QTcpSocket;

// The sandbox's listening socket. It reads each connection's request head without consuming it, then hands a
// WebSocket upgrade to onUpgrade and any other connection to the HTTP server bound to it.
class UpgradeRouter : public QTcpServer
{
    Q_OBJECT
public:
    using UpgradeHandler = std::function<void(QTcpSocket *socket)>;

    explicit UpgradeRouter(UpgradeHandler onUpgrade, QObject *parent = nullptr);

    static bool isWebSocketUpgrade(const QByteArray &head);

protected:
    void incomingConnection(qintptr handle) override;

private:
    void route(QTcpSocket *socket);

    UpgradeHandler m_onUpgrade;
};
