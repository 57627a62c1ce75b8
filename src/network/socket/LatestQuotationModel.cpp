#include "LatestQuotationModel.h"

#include "SocketJson.h"

std::optional<LatestQuotationModel> LatestQuotationModel::fromJson(QByteArrayView body)
{
    const auto object = SocketJson::object(body);
    if (!object)
        return std::nullopt;
    return fromObject(*object);
}

LatestQuotationModel LatestQuotationModel::fromObject(const QJsonObject &object)
{
    LatestQuotationModel model;
    model.s = SocketJson::text(object, QStringLiteral("s"));
    model.t = SocketJson::number(object, QStringLiteral("t"));
    model.a = SocketJson::text(object, QStringLiteral("a"));
    model.b = SocketJson::text(object, QStringLiteral("b"));
    return model;
}
