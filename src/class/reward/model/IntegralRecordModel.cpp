/*
 * Prepares points records for display: a direction is parsed from its text, stamped on a page of
 * records, then decides the sign, caption and time of each row.
 */
#include "IntegralRecordModel.h"

#include "RewardText.h"
#include "platform/Localization.h"

namespace IntegralRules {

std::optional<CommonIntegralDirection> directionFromRaw(const QString &raw)
{
    for (CommonIntegralDirection direction : {CommonIntegralDirection::out, CommonIntegralDirection::in}) {
        if (rawValue(direction) == raw)
            return direction;
    }
    return std::nullopt;
}

// Must run before rowText: the direction is not among the JSON fields and defaults to received, so
// an unstamped spent record would show a plus sign.
QList<IntegralRecordModel> stamped(QList<IntegralRecordModel> records, CommonIntegralDirection direction)
{
    for (IntegralRecordModel &record : records)
        record.u_direction = direction;
    return records;
}

RowText rowText(const IntegralRecordModel &record, const QTimeZone &zone)
{
    const bool in = record.u_direction == CommonIntegralDirection::in;
    const QString caption = localized(in ? QStringLiteral("Bonus_Expire_Date") : QStringLiteral("Bonus_Exchange_Time"));
    const double time = in ? record.expireTime : record.exchangeTime;
    return {(in ? QStringLiteral("+") : QStringLiteral("-")) + record.integral,
            caption + QStringLiteral(": ") + RewardText::dateText(time, QStringLiteral("yyyy-MM-dd HH:mm:ss"), zone)};
}

} // namespace IntegralRules
