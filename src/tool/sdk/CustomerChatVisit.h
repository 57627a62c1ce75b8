#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// What the customer chat is told when it opens: who the visitor is, the support group and the custom variables
// support staff see beside the conversation.
struct CustomerChatVisit
{
    // The signed-in user's id, empty without one: names and e-mails are not unique (phone users have none).
    QString visitorId;
    std::optional<QString> name;
    std::optional<QString> email;
    QString groupId;
    QList<QPair<QString, QString>> variables;
};
