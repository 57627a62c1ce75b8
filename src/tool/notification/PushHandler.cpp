/*
 * Decides from the link inside a push payload what happens to it. In the foreground, an unmarked
 * alarm push has its link opened, is hidden, and goes to the scheduling callback as a local copy;
 * the "isLocal" mark in that copy makes a second pass return badgeAndAlert, which stops the cycle.
 * Taps and token reports are separate paths that share no changing state with it.
 */
#include "PushHandler.h"

#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "tool/shell/ShellApi.h"

PushHandler::PushHandler(OpenURL openURL, ScheduleLocal scheduleLocal)
    : m_openURL(std::move(openURL))
    , m_scheduleLocal(std::move(scheduleLocal))
{}

// A missing or non-object "aps", or a "link" that is not text, gives nullopt; an empty link text
// still counts as a link.
std::optional<QString> PushHandler::link(const QJsonObject &userInfo)
{
    const QJsonValue aps = userInfo.value(QStringLiteral("aps"));
    if (!aps.isObject())
        return std::nullopt;
    const QJsonValue link = aps.toObject().value(QStringLiteral("link"));
    if (!link.isString())
        return std::nullopt;
    return link.toString();
}

int PushHandler::presentForegroundNotification(const QJsonObject &userInfo) const
{
    const auto url = link(userInfo);
    if (!url || !url->startsWith(alarmPrefix))
        return badgeAndAlert;
    // Only the text "1" matches; a JSON number 1 would not be taken as the mark.
    if (userInfo.value(QStringLiteral("isLocal")) == QJsonValue(QStringLiteral("1")))
        return badgeAndAlert;

    if (m_openURL)
        m_openURL(*url);
    QJsonObject copy = userInfo;
    copy.insert(QStringLiteral("isLocal"), QStringLiteral("1"));
    LocalNotification local;
    const QJsonValue alertValue = userInfo.value(QStringLiteral("aps")).toObject().value(QStringLiteral("alert"));
    // When the alert is plain text or missing, the local notification is still scheduled, with all
    // three fields unset. An alert object lacking a title gives an empty title instead of an unset
    // one.
    if (alertValue.isObject()) {
        const QJsonObject alertObject = alertValue.toObject();
        local.body = alertObject.value(QStringLiteral("body")).toString();
        local.title = alertObject.value(QStringLiteral("title")).toString();
        local.userInfo = copy;
    }
    if (m_scheduleLocal)
        m_scheduleLocal(local);
    // The server push itself stays hidden; its local copy is shown instead.
    return none;
}

void PushHandler::handleNotificationTap(const QJsonObject &userInfo, const std::function<void()> &completion) const
{
    if (auto url = link(userInfo)) {
        // The flag is added as a further query parameter, and only for alarm links; other links
        // open unchanged.
        if (url->startsWith(alarmPrefix))
            url->append(QStringLiteral("&detailFlag=1"));
        if (m_openURL)
            m_openURL(*url);
    }
    if (completion)
        completion();
}

void PushHandler::reportPushToken(const std::optional<QString> &token)
{
    // Only the token's length is logged, which keeps the token itself out of the log; an absent
    // token logs 0.
    LOG(LogLevel::Debug, QStringLiteral("FCM token"), token.has_value() ? token->size() : 0);
    // Observers are told even when there is no token, and then receive an empty text; only the
    // server request is skipped.
    NotificationCenter::shared().post(QStringLiteral("FCMToken"), nullptr,
                                      QVariantMap{{QStringLiteral("token"), token.value_or(QString())}});
    if (!token)
        return;
    ShellApi::shared().send(ShellRequest{ShellOperation::updateFCMToken, {{QStringLiteral("token"), *token}}},
                            [](const ShellReply &reply) {
                                if (reply.ok())
                                    LOG(LogLevel::Debug, QStringLiteral("FCM token reported"));
                            });
}
