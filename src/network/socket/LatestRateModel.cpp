/*
 * Collects three members as views while the body is parsed, and converts them to text only once
 * the whole body has proved valid.
 */
#include "LatestRateModel.h"

#include "FlatJson.h"

std::optional<LatestRateModel> LatestRateModel::fromJson(QByteArrayView body)
{
    // These start as Null, so a missing key ends as empty text; a repeated key keeps its last
    // value.
    FlatJson::Value c, a, b;
    const bool ok = FlatJson::readObject(body, [&](const FlatJson::Value &key, const FlatJson::Value &value) {
        if (FlatJson::keyIs(key, QLatin1String("c")))
            c = value;
        else if (FlatJson::keyIs(key, QLatin1String("a")))
            a = value;
        else if (FlatJson::keyIs(key, QLatin1String("b")))
            b = value;
    });
    if (!ok)
        return std::nullopt;
    LatestRateModel model;
    FlatJson::assignText(model.c, c);
    FlatJson::assignText(model.a, a);
    FlatJson::assignText(model.b, b);
    return model;
}
