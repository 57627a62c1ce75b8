/*
 * Holds the user's trade statistics as one record with two nested ones that may be missing: the
 * entry in the day's profit ranking and a master record. The outer jsonFields names the nested
 * members like plain ones, and each nested type brings its own field list. The types only carry
 * data; the texts for the master record come from GeniusRecordModel.
 */
#pragma once

#include "GeniusRecordModel.h"
#include "class/deposit/model/OptionalJsonModel.h"
#include "network/JsonModel.h"

#include <QString>

#include <optional>

// The user's own entry in the day's profit ranking.
struct StatisticsProfitRankingInfoModel
{
    int closeCount = 0;
    double date = 0;
    int integral = 0;
    QString nickname;
    QString profilePhoto;
    QString profit;
    int ranking = 0;
    // A number here, while the master profile and the ranking entries keep userId as text, so
    // comparing them needs a conversion.
    int userId = 0;
    int tradeVolume = 0;

    static auto jsonFields()
    {
        using M = StatisticsProfitRankingInfoModel;
        return std::make_tuple(JsonModel::field("closeCount", &M::closeCount), JsonModel::field("date", &M::date),
                               JsonModel::field("integral", &M::integral), JsonModel::field("nickname", &M::nickname),
                               JsonModel::field("profilePhoto", &M::profilePhoto),
                               JsonModel::field("profit", &M::profit), JsonModel::field("ranking", &M::ranking),
                               JsonModel::field("userId", &M::userId),
                               JsonModel::field("tradeVolume", &M::tradeVolume));
    }
};

// The user's trade statistics.
struct StatisticsModel
{
    QString closeProfitLoss;
    QString firstProfitTime;
    QString leverage;
    QString openVolume;
    QString profitTradeCount;
    QString registerDay;
    QString registerTime;
    QString tradeCycle;
    // Empty until a value is set, which keeps "no entry" apart from an entry full of zeros. Test
    // it before reading.
    std::optional<StatisticsProfitRankingInfoModel> profitRankingInfo;
    // Its u_isMonth is not among the decoded fields, so its rows use the weekly texts unless the
    // owner sets the flag.
    std::optional<GeniusRecordModel> beMasterHistoryResponse;

    static auto jsonFields()
    {
        using M = StatisticsModel;
        return std::make_tuple(
            JsonModel::field("closeProfitLoss", &M::closeProfitLoss),
            JsonModel::field("firstProfitTime", &M::firstProfitTime), JsonModel::field("leverage", &M::leverage),
            JsonModel::field("openVolume", &M::openVolume), JsonModel::field("profitTradeCount", &M::profitTradeCount),
            JsonModel::field("registerDay", &M::registerDay), JsonModel::field("registerTime", &M::registerTime),
            JsonModel::field("tradeCycle", &M::tradeCycle),
            JsonModel::field("profitRankingInfo", &M::profitRankingInfo),
            JsonModel::field("beMasterHistoryResponse", &M::beMasterHistoryResponse));
    }
};
