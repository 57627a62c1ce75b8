#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <optional>

// One exchange-rate tick. c is the currency pair code; it is matched against a position's profitCurrency.
struct LatestRateModel
{
    QString c;
    QString a; // ask rate, decimal text
    QString b; // bid rate, decimal text

    static std::optional<LatestRateModel> fromJson(QByteArrayView body);
    static LatestRateModel fromObject(const QJsonObject &object);
};
