#pragma once

#include "network/JsonModel.h"

#include <QString>

// The congratulation of a user who became master of the week or month.
struct GeniusEjectModel
{
    QString monthEndTime;
    QString monthStartTime;
    int monthRanking = 0;
    QString volume;
    QString weekEndTime;
    int weekRanking = 0;
    QString weekStartTime;

    // The period the popup tells of: the week when ranked in it, else the month.
    struct Period
    {
        QString nameKey;
        int rank = 0;
        QString startTime, endTime;
    };
    Period period() const;
    // "03/04-03/10" in the device's time zone.
    QString periodDates() const;
    // The period's name, a line break, its dates.
    QString periodText() const;
    // The tip with the period's name, the rank, the dates and the volume.
    QString tipText() const;

    static auto jsonFields()
    {
        using M = GeniusEjectModel;
        return std::make_tuple(
            JsonModel::field("monthEndTime", &M::monthEndTime), JsonModel::field("monthStartTime", &M::monthStartTime),
            JsonModel::field("monthRanking", &M::monthRanking), JsonModel::field("volume", &M::volume),
            JsonModel::field("weekEndTime", &M::weekEndTime), JsonModel::field("weekRanking", &M::weekRanking),
            JsonModel::field("weekStartTime", &M::weekStartTime));
    }
};
