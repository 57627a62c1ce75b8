#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <optional>

// One quotation tick from the market topic.
struct LatestQuotationModel
{
    QString s;    // symbol code
    double t = 0; // quote time
    QString a;    // ask, decimal text
    QString b;    // bid, decimal text

    // nullopt when the body is not a JSON object. Numbers and texts convert both ways; missing keys stay default.
    static std::optional<LatestQuotationModel> fromJson(QByteArrayView body);
    static LatestQuotationModel fromObject(const QJsonObject &object);
};
