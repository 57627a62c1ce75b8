#pragma once

#include "network/JsonModel.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// One region: its code, display name, calling code (digits, no "+") and a selected mark. A model made without
// data is the default region, and decoding overwrites only the keys present.
struct RegionModel
{
    RegionModel();
    RegionModel(QString code, QString desc, QString phoneCode, bool selectFlag);

    QString code = QStringLiteral("JP");
    QString desc;
    QString phoneCode = QStringLiteral("81");
    bool selectFlag = false;

    // Japan, with the description in the current language.
    static RegionModel defaultRegion();
    // None unless json is an object of the right shape; missing keys keep the default region's values.
    static std::optional<RegionModel> fromJson(const QJsonValue &json);
    QJsonObject toJson() const;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("code", &RegionModel::code),
                               JsonModel::field("desc", &RegionModel::desc),
                               JsonModel::field("phoneCode", &RegionModel::phoneCode),
                               JsonModel::field("selectFlag", &RegionModel::selectFlag));
    }

    bool operator==(const RegionModel &) const = default;
};
