#pragma once

#include "StompFrame.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

// One wire subscription of a WebSockset and everyone listening to its topic.
struct SubscribeTask
{
    using MessageHandler = std::function<void(const QVariantMap &headers, const QString &body)>;
    // The frame as it arrived: no header map, no text conversion (the quote road).
    using FrameHandler = std::function<void(const StompFrame &message)>;

    struct Subscriber
    {
        QString identifier;
        MessageHandler handler;
        FrameHandler frameHandler; // used instead of handler when set
        bool active = true;        // false once unsubscribed; a delivery pass running over a copy skips it
    };

    QString topic;
    QString stompSubTask;  // the STOMP client's subscription id
    QString taskIdentifer; // the identifier of the first subscriber, equal to the wire id ("sub-N")
    int count = 1;         // subscribers of this topic
    std::vector<std::shared_ptr<Subscriber>> subscribers;
};
