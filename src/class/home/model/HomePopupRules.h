#pragma once

#include "class/follow/model/GeniusEjectModel.h"

#include <QJsonObject>
#include <QString>
#include <QTimeZone>

#include <optional>

// The launch popups' memory: the notification prompt's back-off record and the shown-once keys.
namespace HomePopupRules {

inline const QString notificationInfoKey = QStringLiteral("kNotificationInfoKey");

// The prompt record: the moment of the last decline (seconds since 1970) and the number of declines.
struct NotificationRecord
{
    double timeStamp = 0;
    qint64 count = 0;

    // Missing entries and texts that are no number read as 0.
    static NotificationRecord from(const std::optional<QJsonObject> &stored);
    QJsonObject toJson() const;
};

// Whether the prompt may come now: later than 2^count weeks after the last decline.
bool notificationPromptDue(const NotificationRecord &record, double nowSeconds);
// The record after one more decline at nowSeconds.
NotificationRecord declined(const NotificationRecord &record, double nowSeconds);

// "<user id or UNLOGIN>-<MONTH|WEEK|NONE>-<yyyyMMdd start>-<yyyyMMdd end>": the month wins over the week; the
// dates are days in the server's zone, so a user abroad gets the same key for the same period.
QString masterShownKey(const GeniusEjectModel &model, const QString &userId, const QTimeZone &serverZone);
// The popup is worth showing: ranked in the week or the month.
bool masterRanked(const GeniusEjectModel &model);

} // namespace HomePopupRules
