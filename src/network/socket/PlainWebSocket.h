#pragma once

#include "WebSocketFrames.h"
#include "WebSocketLink.h"

#include <QTcpSocket>

// A WebSocket client over plain TCP (ws:// addresses): the opening handshake, masked client frames, pings answered,
// the closing handshake.
class PlainWebSocket : public WebSocketLink
{
    Q_OBJECT
public:
    explicit PlainWebSocket(qsizetype maxMessageSize, QObject *parent = nullptr);
    ~PlainWebSocket() override;

    void open(const QNetworkRequest &request) override;
    void sendText(const QByteArray &utf8) override;
    void close() override;
    void abort() override;
    bool isOpen() const override { return m_state == State::open; }

    // The handshake request for url with the key and extra headers (tests read it).
    static QByteArray handshake(const QNetworkRequest &request, const QByteArray &key);
    // The accept value the server must answer for key.
    static QByteArray acceptFor(const QByteArray &key);

private:
    enum class State {
        idle,
        connecting,
        handshaking,
        open,
        closing,
        ended,
    };
    void onReadyRead();
    bool readHandshake();
    void handle(const WebSocketFrames::Message &message);
    void write(WebSocketFrames::Opcode opcode, QByteArrayView payload);
    void finish(const QString &error);

    QTcpSocket m_socket;
    WebSocketFrames::Reader m_reader;
    State m_state = State::idle;
    QNetworkRequest m_request;
    QByteArray m_key;
    QByteArray m_head; // the handshake answer so far
    bool m_closeSent = false;
};
