/*
 * Supplies the default region and hands JSON conversion to the JsonModel templates, which work
 * from jsonFields.
 */
#include "network/model/RegionModel.h"

#include "platform/Localization.h"

// Only desc is set here because its text depends on a run-time lookup; the other members keep
// their in-class defaults.
RegionModel::RegionModel()
    : desc(localized(QStringLiteral("Region_Japan")))
{}

RegionModel::RegionModel(QString code, QString desc, QString phoneCode, bool selectFlag)
    : code(std::move(code))
    , desc(std::move(desc))
    , phoneCode(std::move(phoneCode))
    , selectFlag(selectFlag)
{}

RegionModel RegionModel::defaultRegion()
{
    return RegionModel();
}

std::optional<RegionModel> RegionModel::fromJson(const QJsonValue &json)
{
    if (!json.isObject())
        return std::nullopt;
    return JsonModel::fromJson<RegionModel>(json.toObject());
}

QJsonObject RegionModel::toJson() const
{
    return JsonModel::toJson(*this);
}
