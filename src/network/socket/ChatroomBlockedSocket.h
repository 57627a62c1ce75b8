#pragma once

#include "ChatroomChannel.h"

// Notices of blocked messages of the joined live room.
class ChatroomBlockedSocket : public ChatroomChannel
{
public:
    static ChatroomBlockedSocket &shared();
    ChatroomBlockedSocket();

    MessageBlock blockedMessageBlock;

protected:
    void deliver(const LiveChatModel &model) override;
};
