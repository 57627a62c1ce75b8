/*
 * Converts a region to and from a JSON object, using the same four keys in both directions.
 */
#include "RegionModel.h"

#include "platform/Localization.h"

RegionModel RegionModel::defaultRegion()
{
    return RegionModel{QStringLiteral("JP"), localized(QStringLiteral("Region_Japan")), QStringLiteral("81"), false};
}

std::optional<RegionModel> RegionModel::fromJson(const QJsonValue &json)
{
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject object = json.toObject();
    // Accepts a number where text is expected: 81 and "81" both give "81". A missing key or a
    // value of another type gives an empty string.
    const auto text = [&object](const char *key) {
        const QJsonValue v = object.value(QLatin1String(key));
        return v.isDouble() ? QString::number(v.toDouble()) : v.toString();
    };
    RegionModel region;
    region.code = text("code");
    region.desc = text("desc");
    region.phoneCode = text("phoneCode");
    // Only a JSON boolean counts: 1 or "true" reads as false.
    region.selectFlag = object.value(QStringLiteral("selectFlag")).toBool(false);
    return region;
}

QJsonObject RegionModel::toJson() const
{
    return QJsonObject{{QStringLiteral("code"), code},
                       {QStringLiteral("desc"), desc},
                       {QStringLiteral("phoneCode"), phoneCode},
                       {QStringLiteral("selectFlag"), selectFlag}};
}
