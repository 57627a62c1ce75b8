/*
 * Holds one live record as plain values with defaults, and lists in jsonFields which JSON key
 * belongs to which member. Status and banStatus stay as text, so code that branches on them
 * compares strings, as isLiving does.
 */
#pragma once

#include "class/quotation/model/QuotationSymbolModel.h"
#include "network/JsonModel.h"

#include <QList>
#include <QString>

// One live record in full: the room's detail and an entry of the room's playback list.
struct LivePlaybackModel
{
    // Subscribing goes by this id, not by the record's own id below.
    qint64 columnId = 0;
    QString coverImage;
    qint64 id = 0;
    // Milliseconds since 1970 as text; LiveRules::timeText formats it.
    QString liveTime;
    qint64 pageviews = 0;
    QString title;
    QString videoUrl;
    // "NOTICE", "LIVING" or "END".
    QString status;
    // A bool here, while the list and broadcast models keep an int under the same key.
    bool subscribeFlag = false;
    qint64 supportCount = 0;
    bool supportFlag = false;
    qint64 commentCount = 0;
    QString liveTeacher;
    QString subheading;
    // "ENABLE" lets viewers type freely in the chat.
    QString banStatus;
    QList<QuotationSymbolModel> categoryList;

    // The match is exact, so an empty status counts as not on air.
    bool isLiving() const { return status == QLatin1String("LIVING"); }

    // A member added above also needs an entry here to be part of the JSON mapping.
    static auto jsonFields()
    {
        using M = LivePlaybackModel;
        return std::make_tuple(
            JsonModel::field("columnId", &M::columnId), JsonModel::field("coverImage", &M::coverImage),
            JsonModel::field("id", &M::id), JsonModel::field("liveTime", &M::liveTime),
            JsonModel::field("pageviews", &M::pageviews), JsonModel::field("title", &M::title),
            JsonModel::field("videoUrl", &M::videoUrl), JsonModel::field("status", &M::status),
            JsonModel::field("subscribeFlag", &M::subscribeFlag), JsonModel::field("supportCount", &M::supportCount),
            JsonModel::field("supportFlag", &M::supportFlag), JsonModel::field("commentCount", &M::commentCount),
            JsonModel::field("liveTeacher", &M::liveTeacher), JsonModel::field("subheading", &M::subheading),
            JsonModel::field("banStatus", &M::banStatus), JsonModel::field("categoryList", &M::categoryList));
    }
};
