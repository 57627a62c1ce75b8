#pragma once

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class ORVNetwork;
class UserDefaults;

// Told the unread total (unread notices plus one when other messages are unread).
class MessageManagerDelegate
{
public:
    virtual ~MessageManagerDelegate() = default;
    virtual void unreadCountChanged(int count) = 0;
};

// The user's unread-message state: two counters loaded from the server, told to listeners as one sum, and the ids of
// the messages opened on this device (announcements and others apart). Refreshes at creation and at every login
// change; replies that started under an earlier session are dropped.
class MessageManager : public QObject
{
    Q_OBJECT
public:
    // Sends one GET; answers once with the reply's code and data (code <= 0: no reply).
    using Transport = std::function<void(const ORVNetwork &, std::function<void(qint64 code, const QJsonValue &data)>)>;
    using LoggedIn = std::function<bool()>;

    MessageManager(UserDefaults &defaults, Transport transport, LoggedIn loggedIn, QObject *parent = nullptr);
    ~MessageManager() override;

    // Made on first use with the request road and the session.
    static MessageManager &shared();
    // Tests: a manager of their own in place of the shared one (nullptr: back to the default).
    static void setShared(MessageManager *manager);

    int unreadNotice() const { return m_unreadNotice; }
    int unreadMessage() const { return m_unreadMessage; }
    int unreadTotal() const { return m_unreadNotice + m_unreadMessage; }
    const QStringList &announcementCacheIds() const { return m_announcementCacheIds; }
    const QStringList &messageCacheIds() const { return m_messageCacheIds; }
    bool isRead(const QString &id, bool announcement) const;

    // Weak: a listener whose owner is gone is skipped and dropped. The caller shows unreadTotal() first.
    void addListener(QObject *owner, MessageManagerDelegate *listener);
    void removeListener(MessageManagerDelegate *listener);

    void requestUnread();
    void markAsRead(const QString &id, bool announcement);

    static inline const QString announcementKey = QStringLiteral("_ANNOUNCEMENT_HISTORY_");
    static inline const QString messageKey = QStringLiteral("_MESSAGE_HISTORY_");

private:
    void notify();

    UserDefaults &m_defaults;
    Transport m_transport;
    LoggedIn m_loggedIn;
    std::vector<std::pair<QPointer<QObject>, MessageManagerDelegate *>> m_listeners;
    QStringList m_announcementCacheIds;
    QStringList m_messageCacheIds;
    int m_unreadNotice = 0;
    int m_unreadMessage = 0;
    quint64 m_session = 0;
};
