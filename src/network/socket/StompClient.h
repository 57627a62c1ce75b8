#pragma once

#include "StompFrame.h"
#include "StompFrameParser.h"
#include "StompHeartBeat.h"
#include "WebSocketLink.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

// STOMP 1.2 over one WebSocket. One object serves one connection attempt and the connection it makes.
class StompClient : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        // Our heart-beat offer: we can send every cx ms, we want something every cy ms.
        int heartBeatSendMs = 5000;
        int heartBeatReceiveMs = 10000;
        qsizetype maxFrameSize = StompFrameParser::DefaultMaxFrameSize;
    };
    using MessageHandler = std::function<void(const StompFrame &message)>;

    StompClient(const QUrl &url, const QVariantMap &webSocketHeaders, Options options, QObject *parent = nullptr);
    ~StompClient() override;

    // Opens the WebSocket and sends CONNECT with these headers (plus accept-version, host, heart-beat).
    void connectWithHeaders(const QVariantMap &headers);
    bool isConnected() const { return m_connected; }

    // Sends SUBSCRIBE; returns the "sub-N" id, or empty when not connected.
    QString subscribe(const QString &destination, MessageHandler handler, const QString &receipt = {});
    void unsubscribe(const QString &id, const QString &receipt = {});
    // DISCONNECT, forget subscriptions, stop heart-beats, close the WebSocket. No signal follows.
    void disconnectFromServer();
    // Drops the connection at once (no DISCONNECT) and reports it like a loss.
    void abort(const QString &error);

    const StompHeartBeat &heartBeat() const { return m_heartBeat; }
    QUrl url() const { return m_url; }

Q_SIGNALS:
    // Once per attempt: CONNECTED (error empty) or the reason it failed.
    void connectFinished(const StompFrame &connected, const QString &error);
    // The WebSocket closed after CONNECTED; error is empty for a clean close.
    void disconnected(const QString &error);
    void receiptReceived(const QString &receiptId);
    void errorFrameReceived(const StompFrame &frame);

private:
    void onSocketConnected();
    void onSocketDisconnected(const QString &error);
    void onBytes(QByteArrayView bytes);
    void handleFrame(const StompFrame &frame);
    void sendFrame(const StompFrame &frame);
    void startHeartBeats(const StompFrame &connected);
    void stopHeartBeats();
    void finishAttempt(const StompFrame &frame, const QString &error);
    void closeWithError(const QString &error);

    QUrl m_url;
    QVariantMap m_webSocketHeaders;
    QVariantMap m_connectHeaders;
    Options m_options;
    std::unique_ptr<WebSocketLink> m_socket; // made when connecting
    StompFrameParser m_parser;
    StompHeartBeat m_heartBeat;
    QTimer m_sendTimer;
    QTimer m_checkTimer;
    QElapsedTimer m_lastReceived;
    // Shared so that a message holds its handler without copying it (the handler may unsubscribe itself).
    QHash<QString, std::shared_ptr<const MessageHandler>> m_subscriptions;
    int m_nextSubscription = 0;
    bool m_attemptOpen = false;
    bool m_connected = false;
    bool m_closing = false;
    QString m_pendingError;
};
