#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// One exchange-rate tick. c is the currency pair code; it is matched against a position's profitCurrency.
struct LatestRateModel
{
    QString c;
    QString a; // ask rate, decimal text exactly as sent
    QString b; // bid rate, decimal text exactly as sent

    static std::optional<LatestRateModel> fromJson(QByteArrayView body);
};
