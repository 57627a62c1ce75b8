#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <optional>

// One chat message of a live room, as the chat channels deliver it.
struct LiveChatModel
{
    QString content;
    QString id;
    int level = 0;
    QString nickname;
    QString roomId;
    double time = 0;
    QString userId;
    bool masterFlag = false;

    // nullopt when the body is not a JSON object.
    static std::optional<LiveChatModel> fromJson(QByteArrayView body);
};
