#pragma once

#include "network/JsonModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// One message of the message lists; u_isAnnouncement marks the rows of the announcement list.
struct MessageListModel
{
    QString content;
    QString id;
    QString link;
    double time = 0;
    QString title;
    bool u_isAnnouncement = false;

    static auto jsonFields()
    {
        using M = MessageListModel;
        using JsonModel::field;
        return std::make_tuple(field("content", &M::content), field("id", &M::id), field("link", &M::link),
                               field("time", &M::time), field("title", &M::title));
    }
};
Q_DECLARE_METATYPE(MessageListModel)

// One message category of the server.
struct MessageTypeModel
{
    QString typeCode;
    QString typeDesc;
    qint64 unreadCount = 0;

    static auto jsonFields()
    {
        using M = MessageTypeModel;
        using JsonModel::field;
        return std::make_tuple(field("typeCode", &M::typeCode), field("typeDesc", &M::typeDesc),
                               field("unreadCount", &M::unreadCount));
    }
};

enum class CommonMessageType { announcement, notice, cash };

namespace MessagePages {

std::optional<CommonMessageType> fromRaw(const QString &raw);
QString rawValue(CommonMessageType type);

struct Page
{
    CommonMessageType type;
    QString title;
};

// The announcements first (under announcementTitle), then one page per category of a known code, in server order.
QList<Page> pages(const QList<MessageTypeModel> &types, const QString &announcementTitle);

} // namespace MessagePages
