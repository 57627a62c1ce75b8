#pragma once

#include "network/socket/LiveChatModel.h"

#include <QHash>
#include <QList>
#include <QString>

// The messages of one live room's chat: the history the server keeps, the messages that arrived on the channel
// and the blocked ones taken out. The host-only view is derived from the sender's level, so it honours every
// removal and never needs a load of its own. The list keeps the newest kMaxMessages.
class LiveChatRoom
{
public:
    static constexpr int kHostLevel = 999;
    static constexpr int kMaxMessages = 500;

    enum class CellKind { plain, tag, tagAndMaster };

    // The history replaces what was shown; messages that arrived before it and are not in it stay, after it.
    void applyHistory(const QList<LiveChatModel> &history);
    // A new message: appended unless a message with its id is already there. Returns whether it was added.
    bool append(const LiveChatModel &message);
    // A blocked-message notice: every message with its id goes when one of them is of the notice's room.
    // Returns whether anything was removed.
    bool block(const LiveChatModel &notice);
    void clear();

    const QList<LiveChatModel> &chats() const { return m_chats; }
    const QList<LiveChatModel> &hostChats() const { return m_hostChats; }
    const QList<LiveChatModel> &shown(bool onlyHost) const { return onlyHost ? m_hostChats : m_chats; }

    static bool isHost(const LiveChatModel &message) { return message.level == kHostLevel; }
    static CellKind cellKind(const LiveChatModel &message, bool onlyHost);
    // The level badge's image name; empty for none.
    static QString levelImage(const LiveChatModel &message);

private:
    void trim();
    void rebuild();
    QList<LiveChatModel> m_chats;
    // Kept with every change, so that a message costs the same however many are kept.
    QList<LiveChatModel> m_hostChats;
    QHash<QString, int> m_ids; // id -> messages holding it
};
