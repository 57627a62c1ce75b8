#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// A notification the app posts to itself, delivered at once. Without an alert it carries no title, body or
// user info.
struct LocalNotification
{
    std::optional<QString> title;
    std::optional<QString> body;
    std::optional<QJsonObject> userInfo;
};
