#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumen {

// One message type as the server lists it; every key is optional.
struct MsgTypeModel
{
    std::optional<QString> icon;
    std::optional<QString> latestMessageContent;
    std::optional<QString> switchStatus;
    std::optional<qint64> time;
    std::optional<QString> typeCode;
    std::optional<QString> typeDesc;
    std::optional<qint64> unreadCount;

    static MsgTypeModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One message; every key is optional.
struct MsgModel
{
    std::optional<QString> content;
    std::optional<qint64> id;
    std::optional<QString> link;
    std::optional<qint64> time;
    std::optional<QString> title;

    static MsgModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    // The send time as yyyy-MM-dd HH:mm:ss, "--" without one.
    QString getMsgDate() const;
};

} // namespace lumen
