#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

// The application's notifications, in declaration order.
enum class CommonNotificationType {
    loginStateChanged,
    userInfoChanged,
    idfaChanged,
    locationChanged,
    watchListChanged,
    livingSubscribeStateChanged,
    quotationSettingChanged,
    reachabilityChanged,
    analyzeSubscribeStateChanged,
    launchAdDisappear,
    introducerChanged,
    updatePendingList,
    signIn,
    taskListRefresh,
    openAccount,
    inviterBindUpdate,
};

// The case name followed by "Notification", e.g. "signInNotification".
QString notificationName(CommonNotificationType type);

struct Notification
{
    QString name;
    const QObject *object = nullptr;
    QVariantMap userInfo;
};

// Posts named notifications synchronously to their observers. Every observer belongs to a QObject and is removed
// when that object is destroyed; delivery runs over a copy, so observers may come and go while a post runs.
class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const Notification &)>;

    static NotificationCenter &shared();

    NotificationCenter() = default;

    // sender: only posts carrying that object reach the observer; nullptr means every sender.
    quint64 addObserver(QObject *observer, const QString &name, Handler handler, const QObject *sender = nullptr);
    void removeObserver(QObject *observer);
    void removeObserver(QObject *observer, const QString &name);
    void removeObserver(quint64 token);

    void post(const QString &name, const QObject *object = nullptr, const QVariantMap &userInfo = {});
    void post(CommonNotificationType type, const QVariantMap &userInfo = {});

    int observerCount(const QString &name) const;

    // The observer helpers of the app: register on the shared centre for a case or a plain name.
    static quint64 addNotificationObserver(QObject *observer, CommonNotificationType type, Handler handler,
                                           const QObject *sender = nullptr);
    static quint64 addNotificationObserverNamed(QObject *observer, const QString &name, Handler handler,
                                                const QObject *sender = nullptr);

private:
    struct Entry
    {
        quint64 token = 0;
        QString name;
        QPointer<QObject> observer;
        const QObject *sender = nullptr;
        std::shared_ptr<Handler> handler;
    };

    void watchOwner(QObject *observer);

    std::vector<Entry> m_entries;
    QHash<QObject *, QMetaObject::Connection> m_ownerWatches;
    quint64 m_nextToken = 1;
};
