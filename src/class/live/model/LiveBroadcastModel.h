#pragma once

#include "network/JsonModel.h"

#include <QString>

// An announced broadcast (or, in the live list's recordings grid, a recording). Subscribing is per column.
struct LiveBroadcastModel
{
    qint64 columnId = 0;
    // Client-side: shown as a recording.
    bool u_isplayback = false;
    int status = 0;
    QString coverImage;
    qint64 id = 0;
    QString liveTime;
    qint64 pageviews = 0;
    // 1 when the user subscribed the column.
    int subscribeFlag = 0;
    QString title;

    static auto jsonFields()
    {
        using M = LiveBroadcastModel;
        return std::make_tuple(JsonModel::field("columnId", &M::columnId), JsonModel::field("status", &M::status),
                               JsonModel::field("coverImage", &M::coverImage), JsonModel::field("id", &M::id),
                               JsonModel::field("liveTime", &M::liveTime), JsonModel::field("pageviews", &M::pageviews),
                               JsonModel::field("subscribeFlag", &M::subscribeFlag),
                               JsonModel::field("title", &M::title));
    }
};
