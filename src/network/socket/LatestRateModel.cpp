#include "LatestRateModel.h"

#include "SocketJson.h"

std::optional<LatestRateModel> LatestRateModel::fromJson(QByteArrayView body)
{
    const auto object = SocketJson::object(body);
    if (!object)
        return std::nullopt;
    return fromObject(*object);
}

LatestRateModel LatestRateModel::fromObject(const QJsonObject &object)
{
    LatestRateModel model;
    model.c = SocketJson::text(object, QStringLiteral("c"));
    model.a = SocketJson::text(object, QStringLiteral("a"));
    model.b = SocketJson::text(object, QStringLiteral("b"));
    return model;
}
