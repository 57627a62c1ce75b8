#pragma once

#include "FlatJson.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// One quotation tick from the market topic.
struct LatestQuotationModel
{
    QString s;    // symbol code
    double t = 0; // quote time
    QString a;    // ask, decimal text exactly as sent
    QString b;    // bid, decimal text exactly as sent

    // nullopt when the body is not a JSON object. Numbers and texts convert both ways; missing keys stay default.
    static std::optional<LatestQuotationModel> fromJson(QByteArrayView body);
    // The members of a body, not yet converted (views into body); false when the body is not a JSON object.
    struct Fields
    {
        FlatJson::Value s, t, a, b;
    };
    static bool scan(QByteArrayView body, Fields &fields);
};
