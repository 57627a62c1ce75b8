#pragma once

#include "ChatroomChannel.h"

// New chat messages of the joined live room.
class ChatroomSocket : public ChatroomChannel
{
public:
    static ChatroomSocket &shared();
    ChatroomSocket();

    MessageBlock newMessageBlock;

protected:
    void deliver(const LiveChatModel &model) override;
};
