/*
 * Decides when the launch popups may appear and builds the keys that mark them as shown. The
 * functions keep no state: a caller reads a stored record with from, asks notificationPromptDue,
 * and after a decline stores what declined returns.
 */
#include "HomePopupRules.h"

#include "network/JsonModel.h"

#include <QDateTime>

#include <cmath>

namespace HomePopupRules {

namespace {

// Takes a JSON number or number text; infinities and NaN written as text also become 0.
double number(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double n = value.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(n) ? n : 0;
}

QString day(const QString &milliseconds, const QTimeZone &zone)
{
    bool ok = false;
    const double ms = milliseconds.trimmed().toDouble(&ok);
    // Unreadable text falls back to the epoch, which is 19700101 in a UTC zone.
    const qint64 at = ok ? JsonModel::integer(ms, JsonModel::Fraction::truncate).value_or(0) : 0;
    return QDateTime::fromMSecsSinceEpoch(at, zone).toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

NotificationRecord NotificationRecord::from(const std::optional<QJsonObject> &stored)
{
    if (!stored)
        return {};
    // The count is written as decimal integer text; anything else counts as no decline.
    return {number(stored->value(QStringLiteral("timeStamp"))),
            JsonModel::integer(stored->value(QStringLiteral("count"))).value_or(0)};
}

QJsonObject NotificationRecord::toJson() const
{
    // 17 significant digits let a double come back from text unchanged.
    return {{QStringLiteral("timeStamp"), QString::number(timeStamp, 'g', 17)},
            {QStringLiteral("count"), QString::number(count)}};
}

bool notificationPromptDue(const NotificationRecord &record, double nowSeconds)
{
    // A count of 0 waits 604800 seconds, a count of 3 eight times that. An empty record has time
    // 0, so with the present time the prompt is due at once.
    const double wait = std::pow(2.0, double(record.count)) * 7 * 24 * 3600;
    return nowSeconds - record.timeStamp > wait;
}

NotificationRecord declined(const NotificationRecord &record, double nowSeconds)
{
    return {nowSeconds, record.count + 1};
}

QString masterShownKey(const GeniusEjectModel &model, const QString &userId, const QTimeZone &serverZone)
{
    // Without a rank and a user the key is UNLOGIN-NONE-00000000-00000000.
    QString word = QStringLiteral("NONE");
    QString start = QStringLiteral("00000000");
    QString end = start;
    if (model.monthRanking >= 1) {
        word = QStringLiteral("MONTH");
        start = day(model.monthStartTime, serverZone);
        end = day(model.monthEndTime, serverZone);
    } else if (model.weekRanking >= 1) {
        word = QStringLiteral("WEEK");
        start = day(model.weekStartTime, serverZone);
        end = day(model.weekEndTime, serverZone);
    }
    const QString user = userId.isEmpty() ? QStringLiteral("UNLOGIN") : userId;
    return user + u'-' + word + u'-' + start + u'-' + end;
}

bool masterRanked(const GeniusEjectModel &model)
{
    return model.monthRanking > 0 || model.weekRanking > 0;
}

} // namespace HomePopupRules
