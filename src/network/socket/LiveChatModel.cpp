#include "LiveChatModel.h"

#include "SocketJson.h"

#include "network/JsonModel.h"

std::optional<LiveChatModel> LiveChatModel::fromJson(QByteArrayView body)
{
    const auto object = SocketJson::object(body);
    if (!object)
        return std::nullopt;
    LiveChatModel model;
    model.content = SocketJson::text(*object, QStringLiteral("content"));
    model.id = SocketJson::text(*object, QStringLiteral("id"));
    // The level is decimal text on the wire: "03" or 1.5 is no level, and neither is a number past int.
    model.level = JsonModel::integerAs<int>(object->value(QLatin1String("level"))).value_or(0);
    model.nickname = SocketJson::text(*object, QStringLiteral("nickname"));
    model.roomId = SocketJson::text(*object, QStringLiteral("roomId"));
    model.time = SocketJson::number(*object, QStringLiteral("time"));
    model.userId = SocketJson::text(*object, QStringLiteral("userId"));
    if (!JsonModel::read(object->value(QLatin1String("masterFlag")), model.masterFlag))
        model.masterFlag = false;
    return model;
}
