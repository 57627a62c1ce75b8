/*
 * Joins a room in two stages: connect() replaces the socket, and its result callback then
 * subscribes the room's topic. Bodies that decode are passed to the subclass's deliver().
 */
#include "ChatroomChannel.h"

#include "platform/AppConfig.h"

ChatroomChannel::ChatroomChannel(QString topicPrefix)
    : m_topicPrefix(std::move(topicPrefix))
{}

ChatroomChannel::~ChatroomChannel()
{
    *m_alive = false;
}

void ChatroomChannel::connect(const QString &roomId)
{
    if (roomId.isEmpty())
        return;
    m_currentRoomId = roomId;
    // The old identifier belongs to the connection about to be released; while it is empty,
    // leave() does nothing.
    m_identifier.clear();
    const QString base = m_baseUrl.isEmpty() ? AppConfig::shared().webSocketBase() : m_baseUrl;
    // The callbacks capture this, so they also hold a weak pointer that expires with the channel
    // and stops them before they touch it.
    std::weak_ptr<bool> alive = m_alive;
    // Release the old room's connection first so that its messages stop before the new room's start.
    m_webSocket.reset();
    m_webSocket = std::make_unique<WebSockset>(
        base + QStringLiteral("/webSocket/im"), QVariantMap{},
        [this, alive](WebSockset *connection, const QVariantMap &, const QString &, const QString &error) {
            if (!alive.lock() || !error.isEmpty() || !connection->isConnected())
                return;
            subscribeRoom();
        });
}

void ChatroomChannel::subscribeRoom()
{
    if (m_currentRoomId.isEmpty() || !m_webSocket)
        return;
    std::weak_ptr<bool> alive = m_alive;
    m_identifier = m_webSocket->subscribe(topic(), [this, alive](const QVariantMap &, const QString &body) {
        if (!alive.lock())
            return;
        // A body that does not decode is skipped and the subscription carries on.
        if (const auto model = LiveChatModel::fromJson(body.toUtf8()))
            deliver(*model);
    });
}

void ChatroomChannel::leave(const QString &roomId)
{
    if (m_identifier.isEmpty() || roomId != m_currentRoomId)
        return;
    if (m_webSocket)
        m_webSocket->unsubscribe(m_identifier);
    m_identifier.clear();
}
