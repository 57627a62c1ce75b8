#pragma once

#include "network/JsonModel.h"

#include <QList>
#include <QString>

// One ranking period of a master's record: what was achieved and what is still missing. u_isMonth is the client's:
// the owner of a list marks monthly records so that their rows use the monthly texts.
struct GeniusRecordModel
{
    QString endTime;
    QString profitRate;
    QString startTime;
    QString profitLoss;
    QString surplusProfitLoss;
    QString surplusProfitRate;
    QString surplusVolume;
    QString volume;
    int closeCount = 0;
    int finalRanking = 0;
    int surplusCloseCount = 0;
    bool u_isMonth = false;

    struct Row
    {
        QString left, center, right;
        friend bool operator==(const Row &, const Row &) = default;
    };
    // Closed positions, lots, return and profit, each with what was done and what is left ("Done" when nothing is).
    QList<Row> recordRows() const;
    // The card's title: "Master rankings 5/06-5/12" in the device's time zone.
    QString titleText() const;

    static auto jsonFields()
    {
        using M = GeniusRecordModel;
        return std::make_tuple(
            JsonModel::field("endTime", &M::endTime), JsonModel::field("profitRate", &M::profitRate),
            JsonModel::field("startTime", &M::startTime), JsonModel::field("profitLoss", &M::profitLoss),
            JsonModel::field("surplusProfitLoss", &M::surplusProfitLoss),
            JsonModel::field("surplusProfitRate", &M::surplusProfitRate),
            JsonModel::field("surplusVolume", &M::surplusVolume), JsonModel::field("volume", &M::volume),
            JsonModel::field("closeCount", &M::closeCount), JsonModel::field("finalRanking", &M::finalRanking),
            JsonModel::field("surplusCloseCount", &M::surplusCloseCount));
    }
};

Q_DECLARE_METATYPE(GeniusRecordModel)
