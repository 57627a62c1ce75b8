#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QString>

#include <memory>

// One WebSocket connection as the STOMP client sees it: opened once, messages as bytes, one end. A ws:// address
// gets a plain link over TCP; only a wss:// address gets Qt's WebSocket, whose set-up loads the TLS library and its
// configuration.
class WebSocketLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~WebSocketLink() override = default;

    static std::unique_ptr<WebSocketLink> make(const QUrl &url, qsizetype maxMessageSize);

    virtual void open(const QNetworkRequest &request) = 0;
    virtual void sendText(const QByteArray &utf8) = 0;
    // The closing handshake; ended("") follows.
    virtual void close() = 0;
    // Drops the connection at once; ended() may follow within the call.
    virtual void abort() = 0;
    virtual bool isOpen() const = 0;

Q_SIGNALS:
    void opened();
    void messageReceived(const QByteArray &bytes);
    // Once per open: empty for a normal close, else why it ended (also a failed opening).
    void ended(const QString &error);
};
