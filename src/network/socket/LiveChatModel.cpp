#include "LiveChatModel.h"

#include "SocketJson.h"

std::optional<LiveChatModel> LiveChatModel::fromJson(QByteArrayView body)
{
    const auto object = SocketJson::object(body);
    if (!object)
        return std::nullopt;
    LiveChatModel model;
    model.content = SocketJson::text(*object, QStringLiteral("content"));
    model.id = SocketJson::text(*object, QStringLiteral("id"));
    model.level = int(SocketJson::number(*object, QStringLiteral("level")));
    model.nickname = SocketJson::text(*object, QStringLiteral("nickname"));
    model.roomId = SocketJson::text(*object, QStringLiteral("roomId"));
    model.time = SocketJson::number(*object, QStringLiteral("time"));
    model.userId = SocketJson::text(*object, QStringLiteral("userId"));
    model.masterFlag = int(SocketJson::number(*object, QStringLiteral("masterFlag")));
    return model;
}
