/*
 * Converts a profit post between JSON and the struct, using the same nine keys in both directions.
 */
#include "ProfitModel.h"

#include "pages/bean/JsonFields.h"

namespace lumen {

// Prices, volume and profit are kept as text, so the card shows them as they were read, with no
// rounding or reformatting.
ProfitModel ProfitModel::fromJson(const QJsonObject &o)
{
    using namespace JsonFields;
    ProfitModel m;
    m.closePrice = text(o, QStringLiteral("closePrice"));
    m.closeTime = integer(o, QStringLiteral("closeTime"));
    m.nickname = text(o, QStringLiteral("nickname"));
    m.openDirection = text(o, QStringLiteral("openDirection"));
    m.openPrice = text(o, QStringLiteral("openPrice"));
    m.profilePhoto = text(o, QStringLiteral("profilePhoto"));
    m.profit = text(o, QStringLiteral("profit"));
    m.symbol = text(o, QStringLiteral("symbol"));
    m.volume = text(o, QStringLiteral("volume"));
    return m;
}

// Mirrors fromJson key by key; a field added to one of the two has to be added to the other, or it
// is lost on a round trip.
QJsonObject ProfitModel::toJson() const
{
    using JsonFields::put;
    QJsonObject o;
    put(o, QStringLiteral("closePrice"), closePrice);
    put(o, QStringLiteral("closeTime"), closeTime);
    put(o, QStringLiteral("nickname"), nickname);
    put(o, QStringLiteral("openDirection"), openDirection);
    put(o, QStringLiteral("openPrice"), openPrice);
    put(o, QStringLiteral("profilePhoto"), profilePhoto);
    put(o, QStringLiteral("profit"), profit);
    put(o, QStringLiteral("symbol"), symbol);
    put(o, QStringLiteral("volume"), volume);
    return o;
}

} // namespace lumen
