#pragma once

#include "network/socket/StompFrameParser.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QRegularExpression>
#include <QTimer>
#include <QWebSocket>

#include <memory>
#include <vector>

class SandboxServer;

// STOMP 1.2 broker of the sandbox on the server's WebSocket upgrades: "/webSocket/market" (quotes, exchange
// rates) and "/webSocket/im" (chat rooms). Topics match with "*" standing for one path segment part; the
// "group/<id>/" step of a subscription is ignored, so every account group sees the same prices.
class StompBroker : public QObject
{
    Q_OBJECT
public:
    static inline const QString MarketEndpoint = QStringLiteral("/webSocket/market");
    static inline const QString ImEndpoint = QStringLiteral("/webSocket/im");

    explicit StompBroker(SandboxServer *server);
    ~StompBroker() override;

    // Sends body to every subscription of that endpoint whose destination matches. Returns the deliveries.
    int publish(const QString &endpoint, const QString &destination, const QByteArray &body);
    // The same with the body's own content type (none when empty), as a SEND carries it.
    int publish(const QString &endpoint, const QString &destination, const QByteArray &body,
                const QString &contentType);

    // Sends bytes as they are to every STOMP session of the endpoint (tests of broken frames).
    void publishRaw(const QString &endpoint, const QByteArray &bytes);

    // Test hooks of the chat rooms (also reachable over HTTP: POST /sandbox/im/new_message and
    // /sandbox/im/message_blocked with a JSON body holding "roomId").
    int postChatMessage(const QString &roomId, const QJsonObject &message);
    int postBlockedMessage(const QString &roomId, const QJsonObject &message);

    // CONNECTED's heart-beat: we send every sx ms (0: never); sy is what we ask of the client.
    void setHeartBeat(int sx, int sy);
    // A silent broker sends nothing at all (no heart-beats, no messages) but keeps the sockets open.
    void setSilent(bool silent) { m_silent = silent; }
    // One heart-beat to every STOMP session now, besides the timed ones: a test's own clock.
    void sendHeartBeats();
    // Drops every WebSocket at once, as a crashing server would.
    void dropAllConnections();

    int connectionCount() const;
    int stompSessionCount() const;
    // Live subscriptions of an endpoint, one entry per subscription.
    QStringList subscriptions(const QString &endpoint) const;
    // SUBSCRIBE frames seen for an exact destination since the start.
    int subscribeCount(const QString &destination) const { return m_subscribeCounts.value(destination); }
    int unsubscribeCount() const { return m_unsubscribeCount; }
    // Headers of the last CONNECT frame and of the last WebSocket opening request (lower-case names).
    QList<std::pair<QString, QString>> lastConnectHeaders() const { return m_lastConnectHeaders; }
    QHash<QString, QString> lastUpgradeHeaders() const { return m_lastUpgradeHeaders; }

Q_SIGNALS:
    void sessionStarted(const QString &endpoint);
    void subscribed(const QString &endpoint, const QString &destination);

private:
    struct Subscription
    {
        QString destination;
        QRegularExpression pattern;
        QString ack; // "auto", "client" or "client-individual"
    };
    struct Session
    {
        std::unique_ptr<QWebSocket> socket;
        QString endpoint;
        StompFrameParser parser;
        bool connected = false;
        QHash<QString, Subscription> subscriptions; // by id
        std::unique_ptr<QTimer> heartBeat;
        quint64 messageCounter = 0;
        // Open transactions by name: their SEND, ACK and NACK frames wait here until COMMIT (ABORT drops them).
        QHash<QString, std::vector<StompFrame>> transactions;
    };

    void acceptPending();
    void onBytes(Session *session, QByteArrayView bytes);
    void handleFrame(Session *session, const StompFrame &frame);
    // BEGIN, COMMIT and ABORT. False when the frame was at fault and the session closed.
    bool handleTransaction(Session *session, const StompFrame &frame, const QString &receipt);
    // A checked SEND, ACK or NACK, at once or at its transaction's COMMIT.
    void carryOut(Session *session, const StompFrame &frame);
    void sendFrame(Session *session, const StompFrame &frame);
    // ERROR, then the connection closes. receipt: the receipt header of the frame at fault.
    void sendError(Session *session, const QString &message, const QString &receipt = {},
                   const QList<std::pair<QString, QString>> &extra = {});
    void closeSession(Session *session);
    Session *findSession(QWebSocket *socket);
    static QRegularExpression patternFor(const QString &destination);

    SandboxServer *m_server;
    std::vector<std::unique_ptr<Session>> m_sessions;
    int m_heartBeatSend = 10000;
    int m_heartBeatReceive = 0;
    bool m_silent = false;
    QHash<QString, int> m_subscribeCounts;
    int m_unsubscribeCount = 0;
    QList<std::pair<QString, QString>> m_lastConnectHeaders;
    QHash<QString, QString> m_lastUpgradeHeaders;
};
