/*
 * Converts a body in two steps: scan() picks out four members as views, then fromJson() turns them
 * into a model. A caller can use scan() alone to avoid the conversions.
 */
#include "LatestQuotationModel.h"

std::optional<LatestQuotationModel> LatestQuotationModel::fromJson(QByteArrayView body)
{
    Fields fields;
    if (!scan(body, fields))
        return std::nullopt;
    LatestQuotationModel model;
    FlatJson::assignText(model.s, fields.s);
    model.t = FlatJson::number(fields.t);
    FlatJson::assignText(model.a, fields.a);
    FlatJson::assignText(model.b, fields.b);
    return model;
}

bool LatestQuotationModel::scan(QByteArrayView body, Fields &fields)
{
    return FlatJson::readObject(body, [&](const FlatJson::Value &key, const FlatJson::Value &value) {
        if (key.raw.size() != 1 && !key.escaped)
            return;
        if (FlatJson::keyIs(key, QLatin1String("s")))
            fields.s = value;
        else if (FlatJson::keyIs(key, QLatin1String("t")))
            fields.t = value;
        else if (FlatJson::keyIs(key, QLatin1String("a")))
            fields.a = value;
        else if (FlatJson::keyIs(key, QLatin1String("b")))
            fields.b = value;
    });
}
