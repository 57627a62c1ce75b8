#include "MessageManager.h"

#include "network/CommonResponse.h"
#include "network/ORVNetwork.h"
#include "network/ORVNetworkProvider.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "tool/session/UserSession.h"

#include <QJsonArray>

#include <memory>

namespace {

QStringList readIds(const UserDefaults &defaults, const QString &key)
{
    QStringList ids;
    const auto array = defaults.array(key);
    if (!array)
        return ids;
    for (const QJsonValue &value : *array) {
        if (!value.isString())
            return {}; // not a list of texts: an empty list, overwritten at the next mark
        ids.append(value.toString());
    }
    return ids;
}

MessageManager *&sharedSlot()
{
    static MessageManager *slot = nullptr;
    return slot;
}

} // namespace

MessageManager::MessageManager(UserDefaults &defaults, Transport transport, LoggedIn loggedIn, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_transport(std::move(transport))
    , m_loggedIn(std::move(loggedIn))
{
    m_announcementCacheIds = readIds(m_defaults, announcementKey);
    m_messageCacheIds = readIds(m_defaults, messageKey);
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) {
                                                    ++m_session;
                                                    requestUnread();
                                                });
    requestUnread();
}

MessageManager::~MessageManager()
{
    if (sharedSlot() == this)
        sharedSlot() = nullptr;
}

MessageManager &MessageManager::shared()
{
    if (!sharedSlot()) {
        static std::unique_ptr<MessageManager> owned;
        owned = std::make_unique<MessageManager>(
            UserDefaults::standard(),
            [](const ORVNetwork &target, std::function<void(qint64, const QJsonValue &)> done) {
                ORVNetworkProvider::request<CommonResponse>(
                    target, [done](const ResponseData<CommonResponse> &data, qint64 code, const QString &) {
                        done(code, data.kind == ResponseData<CommonResponse>::Kind::Envelope ? data.envelope.data
                                                                                             : QJsonValue());
                    });
            },
            [] { return UserSession::shared().isLoggedIn(); });
        sharedSlot() = owned.get();
    }
    return *sharedSlot();
}

void MessageManager::setShared(MessageManager *manager)
{
    sharedSlot() = manager;
}

bool MessageManager::isRead(const QString &id, bool announcement) const
{
    return (announcement ? m_announcementCacheIds : m_messageCacheIds).contains(id);
}

void MessageManager::addListener(QObject *owner, MessageManagerDelegate *listener)
{
    m_listeners.emplace_back(owner, listener);
}

void MessageManager::removeListener(MessageManagerDelegate *listener)
{
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if (it->second == listener) {
            m_listeners.erase(it);
            return;
        }
    }
}

void MessageManager::notify()
{
    const auto copy = m_listeners;
    const int total = unreadTotal();
    for (const auto &[owner, listener] : copy) {
        if (owner)
            listener->unreadCountChanged(total);
    }
    std::erase_if(m_listeners, [](const auto &entry) { return !entry.first; });
}

void MessageManager::requestUnread()
{
    if (!m_loggedIn || !m_loggedIn()) {
        m_unreadNotice = 0;
        m_unreadMessage = 0;
        notify();
        return;
    }
    struct Group
    {
        int pending = 2;
    };
    auto group = std::make_shared<Group>();
    const quint64 session = m_session;
    QPointer<MessageManager> self(this);
    const auto leave = [self, group, session] {
        if (--group->pending == 0 && self && self->m_session == session)
            self->notify();
    };
    m_transport(ORVNetwork::noticeUnread(), [self, session, leave](qint64 code, const QJsonValue &data) {
        if (self && self->m_session == session)
            self->m_unreadNotice = code == CommonResponse::SuccessCode && data.isDouble() ? data.toInt() : 0;
        leave();
    });
    m_transport(ORVNetwork::unreadMessage(), [self, session, leave](qint64 code, const QJsonValue &data) {
        if (self && self->m_session == session)
            self->m_unreadMessage = code == CommonResponse::SuccessCode && data.isBool() && data.toBool() ? 1 : 0;
        leave();
    });
}

void MessageManager::markAsRead(const QString &id, bool announcement)
{
    QStringList &ids = announcement ? m_announcementCacheIds : m_messageCacheIds;
    if (ids.contains(id))
        return;
    ids.append(id);
    m_defaults.setArray(announcement ? announcementKey : messageKey, QJsonArray::fromStringList(ids));
    m_defaults.sync();
}
