/*
 * Runs the app's screen-awake hold against a fake screen-saver service on a private session bus,
 * so the real D-Bus calls are made without a desktop. The setting manager and the hold share one
 * idle-timer flag. Each step changes either the setting or the window's activity, then the list of
 * cookies held by the service is compared with the expected one. The steps build on each other and
 * must keep their order, because the cookie numbers count on from step to step.
 */
#include "PrivateBus.h"
#include "platform/FreedesktopScreenSaver.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"
#include "tool/config/IdleTimerFlag.h"
#include "tool/config/ScreenAwakeHold.h"
#include "tool/config/ScreenBrightManager.h"

#include <gtest/gtest.h>

namespace {

// The desktop's screen-saver service, as far as the app uses it.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;
    QList<uint> held;
    // Cookies count up from 41 and are not reused, so the held list tells a kept inhibition (still
    // 41) from one released and taken again (42, then 43).
    uint next = 41;

public Q_SLOTS:
    uint Inhibit(const QString &app, const QString &reason)
    {
        const uint cookie = next++;
        calls.append(QStringLiteral("Inhibit ") + app + QStringLiteral(": ") + reason);
        held.append(cookie);
        return cookie;
    }
    void UnInhibit(uint cookie)
    {
        calls.append(QStringLiteral("UnInhibit ") + QString::number(cookie));
        held.removeOne(cookie);
    }
};

} // namespace

// "Screen Always On" holds the screen saver off while the window is active, through the session bus's service:
// one inhibition however often the app comes back, handed back on a deactivation, a turn-off and at the end.
TEST(ScreenSaverHold, InhibitsWhileTheSettingIsOnAndTheWindowActive)
{
    PrivateBus bus;
    if (bus.address.isEmpty())
        GTEST_SKIP() << "no dbus-daemon on this machine";
    QDBusConnection serviceBus = QDBusConnection::connectToBus(bus.address, QStringLiteral("service"));
    FakeScreenSaver service;
    ASSERT_TRUE(serviceBus.registerObject(FreedesktopScreenSaver::path, &service, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceBus.registerService(FreedesktopScreenSaver::service));

    // A value stored by an earlier run must not decide how the manager starts; the same key is
    // removed again at the end.
    UserDefaults::standard().remove(ScreenBrightManager::settingKey);
    IdleTimerFlag flag;
    ScreenBrightManager manager(flag);
    {
        // The inner scope ends the hold before the last check. The final step leaves cookie 43
        // held, so only the hold's own destruction can empty the list.
        ScreenAwakeHold hold(flag, std::make_unique<FreedesktopScreenSaver>(
                                       QDBusConnection::connectToBus(bus.address, QStringLiteral("app")),
                                       QStringLiteral("Veltra Trading")));
        // The condition is never true, so this spends the full 150 ms handling events. Returning
        // early would miss a surplus call, which is what the repeated activation looks for.
        const auto settle = [&] { waitFor([] { return false; }, 150); };

        struct Step
        {
            const char *label;
            std::function<void()> act;
            QList<uint> held;
        };
        const Step steps[] = {
            {"inactive, setting on", [&] { manager.setAlwaysOn(true); }, {}},
            {"window active", [&] { hold.setActive(true); }, {41}},
            {"activated again",
             [&] {
                 hold.setActive(true);
                 manager.setAlwaysOn(true);
             },
             {41}},
            {"window inactive", [&] { hold.setActive(false); }, {}},
            {"back in front", [&] { hold.setActive(true); }, {42}},
            {"setting off", [&] { manager.setAlwaysOn(false); }, {}},
            {"off and active", [&] { hold.setActive(true); }, {}},
            {"setting on again", [&] { manager.setAlwaysOn(true); }, {43}},
        };
        for (const Step &step : steps) {
            SCOPED_TRACE(step.label);
            step.act();
            settle();
            EXPECT_EQ(service.held, step.held);
        }
        EXPECT_EQ(service.calls.first(), QStringLiteral("Inhibit Veltra Trading: Screen Always On"));
    }
    // The hold gone (the app ends): the service holds nothing for it.
    EXPECT_TRUE(waitFor([&] { return service.held.isEmpty(); }));
    UserDefaults::standard().remove(ScreenBrightManager::settingKey);
}

#include "ScreenSaverHoldTest.moc"
