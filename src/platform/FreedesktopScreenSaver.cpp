/*
 * Keeps the screen saver off through an asynchronous call whose cookie must be handed back.
 * m_wanted holds the caller's latest wish, while m_pending and m_cookie hold how far the service
 * has got. The reply handler brings the two together, so hold and release may be repeated or
 * overlap a call in flight.
 */
#include "FreedesktopScreenSaver.h"

#include "Logging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

std::unique_ptr<ScreenSaverInhibitor> ScreenSaverInhibitor::makeFreedesktop(const QString &appName)
{
    return std::make_unique<FreedesktopScreenSaver>(QDBusConnection::sessionBus(), appName);
}

FreedesktopScreenSaver::FreedesktopScreenSaver(QDBusConnection bus, QString appName, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_appName(std::move(appName))
{}

FreedesktopScreenSaver::~FreedesktopScreenSaver()
{
    // The service drops an inhibition when its client leaves the bus; handing it back says so at once.
    if (m_cookie)
        unInhibit(*m_cookie);
}

void FreedesktopScreenSaver::hold()
{
    m_wanted = true;
    // A second Inhibit would overwrite the first cookie, which could then not be returned. With
    // hold, release, hold during one call, the single reply is kept because m_wanted is true
    // again.
    if (m_cookie || m_pending)
        return;
    if (!m_bus.isConnected()) {
        if (!m_reportedMissing)
            LOG(LogLevel::Warning, QStringLiteral("screen saver: no session bus"));
        // The flag is shared with the failed reply below, so one warning covers both. Nothing
        // retries by itself; another hold does.
        m_reportedMissing = true;
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Inhibit"));
    call << m_appName << QStringLiteral("Screen Always On");
    m_pending = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        // Cleared before the outcome is looked at, so a later hold can try again after an error.
        m_pending = false;
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            if (!m_reportedMissing)
                LOG(LogLevel::Warning, QStringLiteral("screen saver: not inhibited"), reply.error().name());
            m_reportedMissing = true;
            return;
        }
        // Released while the call was on its way: hand the cookie straight back.
        if (!m_wanted) {
            unInhibit(reply.value());
            return;
        }
        m_cookie = reply.value();
    });
}

void FreedesktopScreenSaver::release()
{
    m_wanted = false;
    // With a call still in flight there is no cookie yet; clearing m_wanted makes the reply
    // handler return it.
    if (!m_cookie)
        return;
    unInhibit(*m_cookie);
    m_cookie.reset();
}

void FreedesktopScreenSaver::unInhibit(uint cookie)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("UnInhibit"));
    call << cookie;
    m_bus.asyncCall(call, CallTimeoutMs);
}
