#pragma once

#include "LiveChatModel.h"
#include "WebSockset.h"

#include <QString>

#include <functional>
#include <memory>

// One chat stream of a live room on its own connection: joining makes a new connection and subscribes
// topicPrefix + room id after every successful connection result.
class ChatroomChannel
{
public:
    using MessageBlock = std::function<void(const LiveChatModel &)>;

    explicit ChatroomChannel(QString topicPrefix);
    virtual ~ChatroomChannel();
    ChatroomChannel(const ChatroomChannel &) = delete;
    ChatroomChannel &operator=(const ChatroomChannel &) = delete;

    // Joins a room; an empty id is ignored. The previous room's connection is released.
    void connect(const QString &roomId);
    // Leaves the topic of that room; a stale leave for an earlier room does nothing. The connection stays open.
    void leave(const QString &roomId);

    WebSockset *webSocket() const { return m_webSocket.get(); }
    QString currentRoomId() const { return m_currentRoomId; }
    QString identifier() const { return m_identifier; }
    QString topic() const { return m_topicPrefix + m_currentRoomId; }
    // Default: AppConfig's WebSocket base; tests point it at their sandbox.
    void setBaseUrl(const QString &baseUrl) { m_baseUrl = baseUrl; }

protected:
    virtual void deliver(const LiveChatModel &model) = 0;

private:
    void subscribeRoom();

    QString m_topicPrefix;
    QString m_baseUrl;
    std::unique_ptr<WebSockset> m_webSocket;
    QString m_currentRoomId;
    QString m_identifier;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
