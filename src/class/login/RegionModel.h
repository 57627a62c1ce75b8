#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// One region entry as the server and the defaults store give it.
struct RegionModel
{
    QString code;
    QString desc;
    QString phoneCode;
    bool selectFlag = false;

    // Japan, with the description in the current language.
    static RegionModel defaultRegion();
    // None unless json is an object; missing keys keep their defaults.
    static std::optional<RegionModel> fromJson(const QJsonValue &json);
    QJsonObject toJson() const;

    bool operator==(const RegionModel &) const = default;
};
