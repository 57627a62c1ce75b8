#pragma once

#include "network/JsonModel.h"

#include <QMetaType>
#include <QString>

// One market analysis: a call on one symbol with its like and view counts.
struct AnalyseModel
{
    QString catalog;
    QString content;
    QString createTime;
    QString extraContent;
    QString extraImages;
    QString name;
    QString predictDirection;
    QString baseAnalysis;
    QString jumpURL;
    qint64 id = 0;
    qint64 pageviews = 0;
    qint64 support = 0;
    bool supportFlag = false;
    QString subscribeStatus;

    // Only exactly "UP" is a bullish call.
    bool isBullish() const { return predictDirection == QLatin1String("UP"); }
    bool isSubscribed() const { return subscribeStatus == QLatin1String("ENABLE"); }
    // The row after the user's like (true) or unlike (false): the count moves by one, never below 0.
    AnalyseModel liked(bool like) const;
    // The creation time as the rows show it ("MM/dd HH:mm", device time zone); a text that is no number is 0.
    QString timeText() const;

    static auto jsonFields()
    {
        using M = AnalyseModel;
        return std::make_tuple(
            JsonModel::field("catalog", &M::catalog), JsonModel::field("content", &M::content),
            JsonModel::field("createTime", &M::createTime), JsonModel::field("extraContent", &M::extraContent),
            JsonModel::field("extraImages", &M::extraImages), JsonModel::field("name", &M::name),
            JsonModel::field("predictDirection", &M::predictDirection),
            JsonModel::field("baseAnalysis", &M::baseAnalysis), JsonModel::field("jumpURL", &M::jumpURL),
            JsonModel::field("id", &M::id), JsonModel::field("pageviews", &M::pageviews),
            JsonModel::field("support", &M::support), JsonModel::field("supportFlag", &M::supportFlag),
            JsonModel::field("subscribeStatus", &M::subscribeStatus));
    }
};

Q_DECLARE_METATYPE(AnalyseModel)
