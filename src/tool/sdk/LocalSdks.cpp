/*
 * Turns SDK calls into short text entries that go to a shared journal and to the debug log.
 * Completions are called synchronously, before the requesting method returns, and report a refusal
 * or a missing token. Two calls do more than record: scheduled notifications are kept in a list,
 * and a chat visit opens a window on a desk that is reused while it still matches the visit. The
 * identifier getters return fixed values and leave no entry.
 */
#include "LocalSdks.h"

#include "platform/Logging.h"
#include "tool/chat/CustomerChatDesk.h"

#include <QUuid>

namespace {
QString onOff(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

// A null journal is replaced by a fresh list, so record() and journal() can dereference m_journal
// without a check. With a caller's own list, these entries appear in call order among the
// caller's.
LocalSdks::LocalSdks(std::shared_ptr<QStringList> journal)
    : m_journal(journal ? std::move(journal) : std::make_shared<QStringList>())
{}

LocalSdks::~LocalSdks() = default;

void LocalSdks::record(const QString &entry)
{
    m_journal->append(entry);
    LOG(LogLevel::Debug, QStringLiteral("sdk"), entry);
}

void LocalSdks::didFinishLaunching(const std::optional<QVariantMap> &options)
{
    record(QStringLiteral("appEvents.didFinishLaunching options=") +
           (options ? QStringLiteral("map") : QStringLiteral("none")));
}

void LocalSdks::setAdvertiserIDCollectionEnabled(bool enabled)
{
    record(QStringLiteral("appEvents.advertiserIDCollection=") + onOff(enabled));
}

// Only the link's length is written, so its contents stay out of the journal and the log: a link
// of 20 ASCII characters gives "appEvents.openURL 20B".
void LocalSdks::openURL(const QString &url, const std::optional<QString> &, const std::optional<QVariant> &)
{
    record(QStringLiteral("appEvents.openURL ") + QString::number(url.size()) + QStringLiteral("B"));
}

// Notes that a key was set but not its value, because each entry also goes to the log.
void LocalSdks::setDeveloperKey(const QString &)
{
    record(QStringLiteral("attribution.developerKey"));
}

void LocalSdks::setAppId(const QString &appId)
{
    record(QStringLiteral("attribution.appId ") + appId);
}

void LocalSdks::setAttributionDelegate(bool set)
{
    record(QStringLiteral("attribution.delegate=") + onOff(set));
}

void LocalSdks::setDebug(bool on)
{
    record(QStringLiteral("attribution.debug=") + onOff(on));
}

void LocalSdks::setCustomerUserID(const std::optional<QString> &userId)
{
    record(QStringLiteral("attribution.customerUserID=") + userId.value_or(QStringLiteral("none")));
}

void LocalSdks::waitForTrackingAuthorization(int timeoutSeconds)
{
    record(QStringLiteral("attribution.waitForTracking %1").arg(timeoutSeconds));
}

void LocalSdks::start()
{
    record(QStringLiteral("attribution.start"));
}

QString LocalSdks::deviceId() const
{
    return QStringLiteral("local-attribution-id");
}

void LocalSdks::handleOpenURL(const QString &url, const QVariantMap &)
{
    record(QStringLiteral("attribution.openURL ") + QString::number(url.size()) + QStringLiteral("B"));
}

void LocalSdks::continueUserActivity(const QString &activityType, const QString &)
{
    record(QStringLiteral("attribution.continueUserActivity ") + activityType);
}

void LocalSdks::logEvent(const QString &name, const QVariantMap &values)
{
    // The event's values are left out. QVariantMap keeps its keys sorted, so a map filled with
    // price and then id gives "keys=id,price".
    record(QStringLiteral("attribution.event ") + name + QStringLiteral(" keys=") + values.keys().join(u','));
}

void LocalSdks::configure()
{
    record(QStringLiteral("messaging.configure"));
}

void LocalSdks::setMessagingDelegate(bool set)
{
    record(QStringLiteral("messaging.delegate=") + onOff(set));
}

void LocalSdks::fetchToken(std::function<void(const std::optional<QString> &, const QString &)> done)
{
    // Recorded before done runs, so that calls made from inside the completion come after this
    // entry in the journal.
    record(QStringLiteral("messaging.fetchToken"));
    if (done)
        done(std::nullopt, QStringLiteral("no messaging service in this build"));
}

void LocalSdks::setAutoInitEnabled(bool enabled)
{
    record(QStringLiteral("messaging.autoInit=") + onOff(enabled));
}

void LocalSdks::setAPNSToken(const QByteArray &token)
{
    record(QStringLiteral("messaging.apnsToken %1B").arg(token.size()));
}

void LocalSdks::setNotificationCenterDelegate(bool set)
{
    record(QStringLiteral("notifications.delegate=") + onOff(set));
}

void LocalSdks::requestNotificationAuthorization(int options, std::function<void(bool)> done)
{
    record(QStringLiteral("notifications.requestAuthorization %1").arg(options));
    if (done)
        done(false);
}

void LocalSdks::registerForRemoteNotifications()
{
    record(QStringLiteral("notifications.registerRemote"));
}

void LocalSdks::schedule(const LocalNotification &notification)
{
    // Kept whole for scheduled(), since the journal entry says nothing of the notification's
    // content.
    m_scheduled.append(notification);
    record(QStringLiteral("notifications.scheduleLocal"));
}

void LocalSdks::setLicenseId(const QString &)
{
    record(QStringLiteral("chat.licenseId"));
}

void LocalSdks::setChatDelegate(bool set)
{
    record(QStringLiteral("chat.delegate=") + onOff(set));
}

void LocalSdks::presentChat(const CustomerChatVisit &visit)
{
    // Keys only: the values describe the user.
    QStringList keys;
    for (const auto &[key, value] : visit.variables)
        keys.append(key);
    // The visitor field tells whether a name is present, not what it is. A named visitor in group
    // g1 with variables a and b gives "chat.present group=g1 visitor=true keys=a,b".
    record(QStringLiteral("chat.present group=") + visit.groupId + QStringLiteral(" visitor=") +
           onOff(visit.name.has_value()) + QStringLiteral(" keys=") + keys.join(u','));
    // Without a window callback the call ends as a journal entry and no desk is created.
    if (!m_chatWindow)
        return;
    // A desk made for a different visit is replaced rather than reused, so one visitor's
    // conversation does not carry over to the next.
    if (!m_chat || !m_chat->isFor(visit))
        m_chat = std::make_shared<CustomerChatDesk>(CustomerChatDesk::configuredBase());
    m_chat->open(visit);
    m_chatWindow(m_chat);
}

void LocalSdks::clearSession()
{
    record(QStringLiteral("chat.clearSession"));
    // Drops this object's share of the desk, so the next presentChat() starts a new one even for
    // the same visitor. A window that kept its own shared pointer still holds the old desk.
    m_chat.reset();
}

QString LocalSdks::vendorIdentifier() const
{
    return QStringLiteral("00000000-0000-0000-0000-000000000001");
}

QString LocalSdks::advertisingIdentifier() const
{
    // A default-constructed QUuid is null, and its text form is the all-zero identifier.
    return QUuid().toString(QUuid::WithoutBraces).toUpper();
}

void LocalSdks::requestTrackingAuthorization(std::function<void(int)> done)
{
    record(QStringLiteral("tracking.requestAuthorization"));
    // Denied (2): the advertising identifier stays all zeros.
    if (done)
        done(2);
}
