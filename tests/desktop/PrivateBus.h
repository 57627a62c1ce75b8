/*
 * Starts a dbus-daemon for a single test and keeps its address, so that the D-Bus tests leave the
 * user's own session bus alone. The address stays empty when the daemon does not start or print in
 * time.
 */
#pragma once

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QProcess>

#include <functional>

namespace {

// A session bus of the test's own.
class PrivateBus
{
public:
    PrivateBus()
    {
        // With --nofork the daemon stays this process's child, so terminate() in the destructor
        // reaches it.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted(3000) || !m_daemon.waitForReadyRead(3000))
            return;
        address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        // The names must match those the tests connect with; both connections are dropped before
        // their daemon ends.
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        m_daemon.terminate();
        m_daemon.waitForFinished(3000);
    }
    QString address;

private:
    QProcess m_daemon;
};

inline bool waitFor(const std::function<bool()> &done, int timeoutMs = 3000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
} // namespace
