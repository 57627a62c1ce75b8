/*
 * Passes messages of the new-message topic to a replaceable callback on a shared instance,
 * dropping them without one.
 */
#include "ChatroomSocket.h"

ChatroomSocket &ChatroomSocket::shared()
{
    static ChatroomSocket instance;
    return instance;
}

ChatroomSocket::ChatroomSocket()
    : ChatroomChannel(QStringLiteral("/topic/new_message_"))
{}

void ChatroomSocket::deliver(const LiveChatModel &model)
{
    if (newMessageBlock)
        newMessageBlock(model);
}
