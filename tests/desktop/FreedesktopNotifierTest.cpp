/*
 * Runs FreedesktopNotifier against a fake notification service over a private D-Bus session bus.
 * Both ends live in this process but on separate connections, named "service" and "app", so calls,
 * replies and signals really cross the bus and arrive only while the event loop runs; that is why
 * the tests wait for them. They are skipped when the private bus has no address.
 */
#include "platform/FreedesktopNotifier.h"
#include "PrivateBus.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {
// The desktop's notification service, as far as the app uses it, on a private session bus.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // The arguments of one Notify call that the test looks at; the others are dropped.
    struct Call
    {
        QString app, summary, body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Call> calls;

    // The signals are emitted on the object here and reach the notifier over the bus, because the
    // object is registered with its signals exported.
    void click(uint id) { Q_EMIT ActionInvoked(id, QStringLiteral("default")); }
    void pressButton(uint id) { Q_EMIT ActionInvoked(id, QStringLiteral("other")); }
    void close(uint id) { Q_EMIT NotificationClosed(id, 2); }

public Q_SLOTS:
    // Qt matches an incoming call to this slot by the number, order and types of its arguments, so
    // the unnamed ones have to stay.
    uint Notify(const QString &app, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int)
    {
        calls.append({app, summary, body, actions, hints});
        // Counted after the append, so the first notice gets 101, the id used throughout the test.
        return uint(100 + calls.size());
    }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &action);
    void NotificationClosed(uint id, uint reason);
};

} // namespace

TEST(FreedesktopNotifier, ShowsOnTheServiceAndHearsItsClicks)
{
    // Declared first and so destroyed last, after the notifier and the service that use its
    // connections.
    PrivateBus bus;
    if (bus.address.isEmpty())
        GTEST_SKIP() << "no dbus-daemon on this machine";
    QDBusConnection serviceBus = QDBusConnection::connectToBus(bus.address, QStringLiteral("service"));
    FakeNotifications service;
    // The object comes before the name: whoever finds the name on the bus can then reach the
    // object too.
    ASSERT_TRUE(serviceBus.registerObject(FreedesktopNotifier::path, &service,
                                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(serviceBus.registerService(FreedesktopNotifier::service));

    FreedesktopNotifier notifier(QDBusConnection::connectToBus(bus.address, QStringLiteral("app")),
                                 QStringLiteral("Veltra Trading"));
    QList<uint> activated, closed;
    QObject::connect(&notifier, &DesktopNotifier::activated, [&](uint id) { activated.append(id); });
    QObject::connect(&notifier, &DesktopNotifier::closed, [&](uint id) { closed.append(id); });

    // Two levels: the outer optional says whether the callback has run, the inner one whether the
    // notice got an id. Empty outside means still waiting, empty inside means not shown.
    std::optional<std::optional<uint>> answer;
    notifier.notify({QStringLiteral("XAUUSD"), QStringLiteral("Price reached 2400")},
                    [&answer](std::optional<uint> id) { answer = id; });
    ASSERT_TRUE(waitFor([&answer]() { return answer.has_value(); }));
    ASSERT_EQ(*answer, std::optional<uint>(101));
    ASSERT_EQ(service.calls.size(), 1);
    EXPECT_EQ(service.calls[0].app, QStringLiteral("Veltra Trading"));
    EXPECT_EQ(service.calls[0].summary, QStringLiteral("XAUUSD"));
    EXPECT_EQ(service.calls[0].body, QStringLiteral("Price reached 2400"));
    // Actions come as pairs of key and label, so one action takes two entries and the key is the
    // first.
    ASSERT_GE(service.calls[0].actions.size(), 2);
    EXPECT_EQ(service.calls[0].actions[0], QStringLiteral("default"));

    // Only the default action counts as a click.
    service.pressButton(101);
    service.click(101);
    service.close(101);
    // Waiting for the close is enough. Signals from one sender arrive in order, so both action
    // signals have been handled by then, and a wrongly counted button press would show in the
    // list.
    ASSERT_TRUE(waitFor([&closed]() { return !closed.isEmpty(); }));
    EXPECT_EQ(activated, QList<uint>{101});
    EXPECT_EQ(closed, QList<uint>{101});
}

TEST(FreedesktopNotifier, NoServiceOnTheBusMeansNoNotice)
{
    PrivateBus bus;
    if (bus.address.isEmpty())
        GTEST_SKIP() << "no dbus-daemon on this machine";
    FreedesktopNotifier onEmptyBus(QDBusConnection::connectToBus(bus.address, QStringLiteral("app")),
                                   QStringLiteral("Veltra Trading"));
    std::optional<std::optional<uint>> answer;
    onEmptyBus.notify({QStringLiteral("t"), QStringLiteral("b")}, [&answer](std::optional<uint> id) { answer = id; });
    // The bus itself is there, so the failure comes back as a reply and needs the event loop.
    ASSERT_TRUE(waitFor([&answer]() { return answer.has_value(); }));
    EXPECT_FALSE(answer->has_value());

    // No bus at all: refused at once.
    FreedesktopNotifier noBus(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("none")),
        QStringLiteral("Veltra Trading"));
    // Clears the outer level, or the answer from the first half would pass for a new one.
    answer.reset();
    noBus.notify({QStringLiteral("t"), QStringLiteral("b")}, [&answer](std::optional<uint> id) { answer = id; });
    // Checked without waiting: the callback has to run inside notify.
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->has_value());
    // PrivateBus drops only "service" and "app", so this connection name is released here.
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

#include "FreedesktopNotifierTest.moc"
