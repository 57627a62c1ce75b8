#pragma once

#include "ReconnectBackoff.h"
#include "StompClient.h"
#include "SubscribeTask.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <functional>

// One STOMP connection: opens it, keeps the topic subscriptions with their handlers, reports connection results
// and reconnects by itself (after a drop or a failure the first retry at once, later ones backed off to at most a
// second; at once when the app becomes active or the network comes back).
//
// The app shell feeds two events in: applicationDidBecomeActive() and reachabilityChanged(), or the notifications
// "applicationDidBecomeActiveNotification" and "reachabilityChangedNotification" (userInfo "reachable": bool) on
// the shared NotificationCenter.
class WebSockset : public QObject
{
    Q_OBJECT
public:
    using StatusChangedBlock = std::function<void(bool connected, const QString &error)>;
    // headers and body are those of CONNECTED (empty without a frame); error is empty on success.
    using ConnectBlock =
        std::function<void(WebSockset *socket, const QVariantMap &headers, const QString &body, const QString &error)>;
    using MessageHandler = SubscribeTask::MessageHandler;
    using FrameHandler = SubscribeTask::FrameHandler;

    struct Options
    {
        StompClient::Options stomp;
        ReconnectBackoff::Options backoff;
        // An attempt that has no result by then is abandoned and counts as failed.
        int connectTimeoutMs = 15000;
        ReconnectBackoff::Clock clock;
        ReconnectBackoff::Random random;
    };
    // What new connections use (tests shorten the intervals).
    static Options defaultOptions();
    static void setDefaultOptions(const Options &options);

    static inline const QString didBecomeActiveNotification = QStringLiteral("applicationDidBecomeActiveNotification");

    WebSockset(const QString &url, const QVariantMap &header, ConnectBlock connectBlock = {},
               QObject *parent = nullptr);
    WebSockset(const QString &url, const QVariantMap &header, ConnectBlock connectBlock, const Options &options,
               QObject *parent = nullptr);
    ~WebSockset() override;

    void connect();
    // The identifier of this subscriber, or empty when not connected. A second subscriber of a topic shares the
    // wire subscription and gets an identifier of its own.
    QString subscribe(const QString &topic, MessageHandler handler);
    // The same with a handler that takes the frame itself.
    QString subscribeFrames(const QString &topic, FrameHandler handler);
    void unsubscribe(const QString &identifier);
    void unsubscribeAll();

    QString socketUrl() const { return m_socketUrl; }
    QVariantMap socketHeader() const { return m_socketHeader; }
    void setOnStatusChangedBlock(StatusChangedBlock block) { m_onStatusChangedBlock = std::move(block); }
    const std::vector<SubscribeTask> &subTaskArray() const { return m_subTaskArray; }
    StompClient *stompClient() const { return m_stompClient; }
    bool isConnected() const { return m_stompClient && m_stompClient->isConnected(); }
    bool isConnecting() const { return m_isConnecting; }
    // Failed attempts since the last successful connection.
    int reConnectTime() const { return m_reConnectTime; }
    bool isReachable() const { return m_reachable; }
    bool reconnectPending() const { return m_retryTimer.isActive(); }
    int pendingReconnectDelayMs() const { return m_retryTimer.isActive() ? m_retryTimer.interval() : -1; }

public Q_SLOTS:
    void applicationDidBecomeActive();
    void reachabilityChanged(bool reachable);
    // The STOMP client's notice that the WebSocket closed after CONNECTED.
    void websocketDidDisconnect(const QString &error);

Q_SIGNALS:
    void connectionResult(bool connected, const QString &error);
    // An established connection dropped (a reconnection is scheduled by itself).
    void connectionLost(const QString &error);
    // The next attempt goes out after delayMs (0: on the next pass of the event loop).
    void reconnectScheduled(int delayMs);

private:
    void onConnectFinished(const StompFrame &frame, const QString &error);
    void onConnectTimeout();
    QString addSubscriber(const QString &topic, std::shared_ptr<SubscribeTask::Subscriber> subscriber);
    void dispatch(const QString &wireId, const StompFrame &message);
    void scheduleReconnect();
    void releaseClient(bool sendDisconnect);
    void installObservers();

    QString m_socketUrl;
    QVariantMap m_socketHeader;
    StatusChangedBlock m_onStatusChangedBlock;
    std::vector<SubscribeTask> m_subTaskArray;
    QPointer<StompClient> m_stompClient;
    int m_reConnectTime = 0;
    ConnectBlock m_connectBlock;
    bool m_reachable = true;
    bool m_isConnecting = false;
    // The first attempt waits for the launch's first frame.
    bool m_waitingForFirstFrame = false;
    // Connected, and no message yet: the first one shows the attempt really works and resets the backoff.
    bool m_awaitingFirstMessage = false;

    Options m_options;
    ReconnectBackoff m_backoff;
    QTimer m_retryTimer;
    QTimer m_connectTimer;
    quint64 m_nextExtraId = 1;
};
