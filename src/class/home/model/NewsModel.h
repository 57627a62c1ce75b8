#pragma once

#include "network/JsonModel.h"

#include <QMetaType>
#include <QString>
#include <QTimeZone>

// One news item of a category's list.
struct NewsModel
{
    qint64 id = 0;
    QString jumpURL;
    qint64 pageviews = 0;
    QString source;
    qint64 support = 0;
    bool supportFlag = false;
    QString thumbnail;
    double time = 0;
    QString title;

    // "MM/dd HH:mm" of the publication time in the given zone (the device's by default).
    static QString timeText(double milliseconds, const QTimeZone &zone = QTimeZone::systemTimeZone());
    // The like flipped: the count goes up by one, or down by one but never below 0.
    void toggleSupport();

    static auto jsonFields()
    {
        using M = NewsModel;
        using JsonModel::field;
        return std::make_tuple(field("id", &M::id), field("jumpURL", &M::jumpURL), field("pageviews", &M::pageviews),
                               field("source", &M::source), field("support", &M::support),
                               field("supportFlag", &M::supportFlag), field("thumbnail", &M::thumbnail),
                               field("time", &M::time), field("title", &M::title));
    }
};
Q_DECLARE_METATYPE(NewsModel)
