#pragma once

#include "DesktopNotifier.h"

#include <QDBusConnection>

// The notification service of freedesktop desktops over D-Bus: Notify with a "default" action; ActionInvoked and
// NotificationClosed come back as signals. Without a session bus, or when no service answers, notices are refused.
class FreedesktopNotifier : public DesktopNotifier
{
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");
    // A service that does not answer in this time counts as none.
    static constexpr int CallTimeoutMs = 3000;

    FreedesktopNotifier(QDBusConnection bus, QString appName, QObject *parent = nullptr);

    void notify(const Notice &notice, Shown shown) override;

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &action);
    void onNotificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    QString m_appName;
};
