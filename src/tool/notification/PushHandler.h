#pragma once

#include "LocalNotification.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

// What the app does with a push notification: in the foreground a market-alarm push opens its link and is shown
// again as a local copy marked "isLocal" = "1"; a tap opens the link, for a market alarm straight on the symbol.
class PushHandler
{
public:
    // The platform's presentation options.
    enum Presentation { none = 0, badge = 1, sound = 2, alert = 4, badgeAndAlert = badge | alert };

    using OpenURL = std::function<void(const QString &url)>;
    using ScheduleLocal = std::function<void(const LocalNotification &notification)>;

    PushHandler(OpenURL openURL, ScheduleLocal scheduleLocal);

    static inline const QString alarmPrefix = QStringLiteral("tallyvane://qmz/market/alarm/detail");

    // The "aps" -> "link" text, when both are of their kind.
    static std::optional<QString> link(const QJsonObject &userInfo);

    int presentForegroundNotification(const QJsonObject &userInfo) const;
    // Calls completion exactly once, whatever the payload holds.
    void handleNotificationTap(const QJsonObject &userInfo, const std::function<void()> &completion) const;
    // The messaging service's registration token: announced as "FCMToken" and, when present, reported to the server.
    static void reportPushToken(const std::optional<QString> &token);

private:
    OpenURL m_openURL;
    ScheduleLocal m_scheduleLocal;
};
