/*
 * Keeps a flat list of registrations and calls the matching handlers directly from post(), in the
 * order they were added, before post() returns. Each registration has a token for its identity and
 * is tied to the life of its observer through watchOwner(). The enum overloads and helpers go
 * through notificationName(), so posting by type and observing by the same type meet under one
 * string.
 */
#include "NotificationCenter.h"

#include <algorithm>

QString notificationName(CommonNotificationType type)
{
    static const char *const names[] = {
        "loginStateChanged",
        "userInfoChanged",
        "idfaChanged",
        "locationChanged",
        "watchListChanged",
        "livingSubscribeStateChanged",
        "quotationSettingChanged",
        "reachabilityChanged",
        "analyzeSubscribeStateChanged",
        "launchAdDisappear",
        "introducerChanged",
        "updatePendingList",
        "signIn",
        "taskListRefresh",
        "openAccount",
        "inviterBindUpdate",
    };
    // The enum value is the index, so the array must keep the enum's order and length:
    // locationChanged is 3 and gives "locationChangedNotification".
    return QString::fromLatin1(names[static_cast<int>(type)]) + QStringLiteral("Notification");
}

NotificationCenter &NotificationCenter::shared()
{
    static NotificationCenter instance;
    return instance;
}

void NotificationCenter::watchOwner(QObject *observer)
{
    if (m_ownerWatches.contains(observer))
        return;
    // One watch serves all registrations of an observer. When destroyed is emitted, the QPointers
    // to the object already read null, so the isNull() test is what finds its entries.
    m_ownerWatches.insert(observer, connect(observer, &QObject::destroyed, this, [this, observer] {
                              m_ownerWatches.remove(observer);
                              std::erase_if(m_entries, [observer](const Entry &e) {
                                  return e.observer.isNull() || e.observer == observer;
                              });
                          }));
}

quint64 NotificationCenter::addObserver(QObject *observer, const QString &name, Handler handler, const QObject *sender)
{
    // Tokens start at 1, so 0 tells the caller that nothing was registered.
    if (!observer || !handler)
        return 0;
    watchOwner(observer);
    const quint64 token = m_nextToken++;
    // Nothing is merged: an observer that registers twice for a name holds two tokens and is
    // called twice per post. The handler is shared so that post() can copy entries without copying
    // what the handler captured.
    m_entries.push_back({token, name, observer, sender, std::make_shared<Handler>(std::move(handler))});
    return token;
}

void NotificationCenter::removeObserver(QObject *observer)
{
    std::erase_if(m_entries, [observer](const Entry &e) { return e.observer == observer; });
    if (const auto watch = m_ownerWatches.take(observer))
        disconnect(watch);
}

void NotificationCenter::removeObserver(QObject *observer, const QString &name)
{
    // The owner watch stays even when the last entry goes; a later addObserver() for the same
    // object reuses it.
    std::erase_if(m_entries, [&](const Entry &e) { return e.observer == observer && e.name == name; });
}

void NotificationCenter::removeObserver(quint64 token)
{
    std::erase_if(m_entries, [token](const Entry &e) { return e.token == token; });
}

void NotificationCenter::post(const QString &name, const QObject *object, const QVariantMap &userInfo)
{
    const Notification notification{name, object, userInfo};
    // Copy the matching entries first; an observer removed during this post is skipped by its token.
    std::vector<Entry> targets;
    for (const Entry &e : m_entries) {
        // The sender is compared by address only. A post without an object reaches just the
        // entries that name no sender.
        if (e.name == name && (!e.sender || e.sender == object))
            targets.push_back(e);
    }
    for (const Entry &target : targets) {
        // Asked again before each call, because an earlier handler may have removed this entry or
        // destroyed its observer. A handler may also remove itself, since target keeps the
        // function alive while it runs.
        const bool stillRegistered =
            std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const Entry &e) { return e.token == target.token; });
        if (!stillRegistered || target.observer.isNull())
            continue;
        (*target.handler)(notification);
    }
}

void NotificationCenter::post(CommonNotificationType type, const QVariantMap &userInfo)
{
    post(notificationName(type), nullptr, userInfo);
}

int NotificationCenter::observerCount(const QString &name) const
{
    // Counts registrations whatever their sender, so one observer registered twice counts as two.
    return static_cast<int>(std::count_if(m_entries.cbegin(), m_entries.cend(),
                                          [&](const Entry &e) { return e.name == name && !e.observer.isNull(); }));
}

quint64 NotificationCenter::addNotificationObserver(QObject *observer, CommonNotificationType type, Handler handler,
                                                    const QObject *sender)
{
    return shared().addObserver(observer, notificationName(type), std::move(handler), sender);
}

quint64 NotificationCenter::addNotificationObserverNamed(QObject *observer, const QString &name, Handler handler,
                                                         const QObject *sender)
{
    return shared().addObserver(observer, name, std::move(handler), sender);
}
