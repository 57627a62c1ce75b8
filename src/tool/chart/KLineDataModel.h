#pragma once

#include "network/JsonModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// One bar of a history answer: prices as decimal texts, open time in milliseconds since 1970 UTC.
struct KLineDataModel
{
    QString c;
    QString h;
    QString l;
    QString o;
    double t = 0;

    bool operator==(const KLineDataModel &) const = default;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("c", &KLineDataModel::c), JsonModel::field("h", &KLineDataModel::h),
                               JsonModel::field("l", &KLineDataModel::l), JsonModel::field("o", &KLineDataModel::o),
                               JsonModel::field("t", &KLineDataModel::t));
    }

    // Lenient: numbers and texts are taken both ways, missing keys keep the defaults.
    static KLineDataModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    // A list taken from the value itself or from its key "list"; entries that are no objects are skipped.
    static QList<KLineDataModel> listFromJson(const QJsonValue &data);
};
