/*
 * Sends notices to the desktop's notification service without waiting, and passes the service's
 * signals on as activated and closed. The id handed to shown links a later signal to its notice.
 * Ids are not filtered here, so listeners compare them with the ones they were given.
 */
#include "FreedesktopNotifier.h"

#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QString appName, QObject *parent)
    : DesktopNotifier(parent)
    , m_bus(std::move(bus))
    , m_appName(std::move(appName))
{
    if (!m_bus.isConnected())
        return;
    // These connections are matched by text at run time, so the slots' names and parameter types
    // must agree with the SLOT strings and the signals' arguments.
    m_bus.connect(service, path, service, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, path, service, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
}

std::unique_ptr<DesktopNotifier> DesktopNotifier::makeFreedesktop(const QString &appName)
{
    return std::make_unique<FreedesktopNotifier>(QDBusConnection::sessionBus(), appName);
}

bool DesktopNotifier::freedesktopServiceAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(FreedesktopNotifier::service);
}

void FreedesktopNotifier::notify(const Notice &notice, Shown shown)
{
    if (!m_bus.isConnected()) {
        shown(std::nullopt);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("orvantis")}};
    // The casts fix the D-Bus argument types. Id 0 replaces no earlier notice, -1 leaves the
    // expiry to the service, and the action list is a key followed by its label.
    call << m_appName << uint(0) << QString() << notice.title << notice.body
         << QStringList{QStringLiteral("default"), notice.title} << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CallTimeoutMs), this);
    // The watcher belongs to the notifier: if that is destroyed before the reply, shown is not
    // called.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, shown]() {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        // A timeout or a reply of another type counts as an error too.
        if (reply.isError()) {
            qCInfo(lcDesktop).noquote() << "no desktop notification service:" << reply.error().name();
            shown(std::nullopt);
            return;
        }
        shown(reply.value());
    });
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString &action)
{
    if (action == QLatin1String("default"))
        Q_EMIT activated(id);
}

void FreedesktopNotifier::onNotificationClosed(uint id, uint)
{
    Q_EMIT closed(id);
}
