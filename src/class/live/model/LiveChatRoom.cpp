#include "LiveChatRoom.h"

#include <QSet>

void LiveChatRoom::applyHistory(const QList<LiveChatModel> &history)
{
    QSet<QString> ids;
    for (const LiveChatModel &message : history) {
        if (!message.id.isEmpty())
            ids.insert(message.id);
    }
    QList<LiveChatModel> merged = history;
    for (const LiveChatModel &early : std::as_const(m_chats)) {
        if (early.id.isEmpty() || !ids.contains(early.id)) {
            merged.append(early);
            if (!early.id.isEmpty())
                ids.insert(early.id);
        }
    }
    m_chats = merged;
    trim();
}

bool LiveChatRoom::append(const LiveChatModel &message)
{
    if (!message.id.isEmpty()) {
        for (const LiveChatModel &shown : std::as_const(m_chats)) {
            if (shown.id == message.id)
                return false;
        }
    }
    m_chats.append(message);
    trim();
    return true;
}

bool LiveChatRoom::block(const LiveChatModel &notice)
{
    bool matches = false;
    for (const LiveChatModel &message : std::as_const(m_chats)) {
        if (message.id == notice.id && message.roomId == notice.roomId) {
            matches = true;
            break;
        }
    }
    if (!matches)
        return false;
    m_chats.removeIf([&](const LiveChatModel &message) { return message.id == notice.id; });
    return true;
}

QList<LiveChatModel> LiveChatRoom::hostChats() const
{
    QList<LiveChatModel> hosts;
    for (const LiveChatModel &message : m_chats) {
        if (isHost(message))
            hosts.append(message);
    }
    return hosts;
}

LiveChatRoom::CellKind LiveChatRoom::cellKind(const LiveChatModel &message, bool onlyHost)
{
    if (onlyHost || message.level == kHostLevel || (message.masterFlag && message.level == -1))
        return CellKind::tag;
    if (message.level >= 1)
        return message.masterFlag ? CellKind::tagAndMaster : CellKind::tag;
    return CellKind::plain;
}

QString LiveChatRoom::levelImage(const LiveChatModel &message)
{
    if (message.level == kHostLevel)
        return QStringLiteral("icon_living_hoster");
    if (message.level >= 1 && message.level <= 5)
        return QStringLiteral("icon_living_vip_") + QString::number(message.level);
    if (message.masterFlag && message.level == -1)
        return QStringLiteral("icon_genius_crown");
    return {};
}

void LiveChatRoom::trim()
{
    if (m_chats.size() > kMaxMessages)
        m_chats.remove(0, m_chats.size() - kMaxMessages);
}
