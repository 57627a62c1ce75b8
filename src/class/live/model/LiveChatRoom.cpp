/*
 * Keeps three structures in step: the messages in order, the host's messages in the same order,
 * and a count of messages per id. append and trim adjust the two derived ones in place, while
 * history, blocking and clearing change the list and then rebuild both from it. A new method that
 * alters m_chats has to do one or the other, or the host view and the duplicate check go stale.
 */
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
        // An early message without an id can't be matched against the history, so it is kept.
        if (early.id.isEmpty() || !ids.contains(early.id)) {
            merged.append(early);
            if (!early.id.isEmpty())
                ids.insert(early.id);
        }
    }
    m_chats = merged;
    // The host list and id counts still describe the old messages here, so rebuild has to come
    // last to replace them.
    trim();
    rebuild();
}

bool LiveChatRoom::append(const LiveChatModel &message)
{
    if (!message.id.isEmpty()) {
        if (m_ids.contains(message.id))
            return false;
        m_ids.insert(message.id, 1);
    }
    m_chats.append(message);
    if (isHost(message))
        m_hostChats.append(message);
    // The new message is last, so trimming takes an older one: the 501st pushes out the first.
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
    rebuild();
    return true;
}

void LiveChatRoom::clear()
{
    m_chats.clear();
    rebuild();
}

void LiveChatRoom::rebuild()
{
    m_hostChats.clear();
    m_ids.clear();
    for (const LiveChatModel &message : std::as_const(m_chats)) {
        if (isHost(message))
            m_hostChats.append(message);
        if (!message.id.isEmpty())
            ++m_ids[message.id];
    }
}

LiveChatRoom::CellKind LiveChatRoom::cellKind(const LiveChatModel &message, bool onlyHost)
{
    if (onlyHost || message.level == kHostLevel || (message.masterFlag && message.level == -1))
        return CellKind::tag;
    // Level 3 gives tagAndMaster with masterFlag and tag without it; level 0 falls through to
    // plain whatever the flag.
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
    const qsizetype over = m_chats.size() - kMaxMessages;
    if (over <= 0)
        return;
    // The host list holds the host messages in the same order: the oldest of them go from its front.
    for (qsizetype i = 0; i < over; ++i) {
        const LiveChatModel &old = m_chats.at(i);
        if (isHost(old) && !m_hostChats.isEmpty())
            m_hostChats.removeFirst();
        if (!old.id.isEmpty()) {
            // A history may hold one id twice, so the id is forgotten only with its last copy.
            auto it = m_ids.find(old.id);
            if (it != m_ids.end() && --*it <= 0)
                m_ids.erase(it);
        }
    }
    m_chats.remove(0, over);
}
