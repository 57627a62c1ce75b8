/*
 * Passes messages of the blocked-message topic to a replaceable callback on a shared instance.
 */
#include "ChatroomBlockedSocket.h"

ChatroomBlockedSocket &ChatroomBlockedSocket::shared()
{
    static ChatroomBlockedSocket instance;
    return instance;
}

ChatroomBlockedSocket::ChatroomBlockedSocket()
    : ChatroomChannel(QStringLiteral("/topic/message_blocked_"))
{}

void ChatroomBlockedSocket::deliver(const LiveChatModel &model)
{
    // Calling an empty std::function throws, so without a handler the message is dropped.
    if (blockedMessageBlock)
        blockedMessageBlock(model);
}
