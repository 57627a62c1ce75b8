#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

// One wire subscription of a WebSockset and everyone listening to its topic.
struct SubscribeTask
{
    using MessageHandler = std::function<void(const QVariantMap &headers, const QString &body)>;

    struct Subscriber
    {
        QString identifier;
        MessageHandler handler;
        bool active = true; // false once unsubscribed; a delivery pass running over a copy skips it
    };

    QString topic;
    QString stompSubTask;  // the STOMP client's subscription id
    QString taskIdentifer; // the identifier of the first subscriber, equal to the wire id ("sub-N")
    int count = 1;         // subscribers of this topic
    std::vector<std::shared_ptr<Subscriber>> subscribers;
};
