#pragma once

#include "network/JsonModel.h"
#include "network/model/CommonTypes.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

// One points movement, received or spent. u_direction is the side of the list that asked for it, never the reply's.
struct IntegralRecordModel
{
    QString title;
    double exchangeTime = 0; // milliseconds since 1970
    double expireTime = 0;   // milliseconds since 1970
    QString id;
    QString integral; // the points moved, unsigned, as the server wrote them
    QString rewardVolume;
    CommonIntegralDirection u_direction = CommonIntegralDirection::in;

    static auto jsonFields()
    {
        using M = IntegralRecordModel;
        using JsonModel::field;
        return std::make_tuple(field("title", &M::title), field("exchangeTime", &M::exchangeTime),
                               field("expireTime", &M::expireTime), field("id", &M::id),
                               field("integral", &M::integral), field("rewardVolume", &M::rewardVolume));
    }
};

namespace IntegralRules {

// Exactly "IN" or "OUT".
std::optional<CommonIntegralDirection> directionFromRaw(const QString &raw);
// The records of one page, each stamped with the side that asked for it.
QList<IntegralRecordModel> stamped(QList<IntegralRecordModel> records, CommonIntegralDirection direction);

// What a row shows: "+100" or "-100", and the expiry (received) or redemption (used) line.
struct RowText
{
    QString amount;
    QString time;
};
RowText rowText(const IntegralRecordModel &record, const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace IntegralRules
