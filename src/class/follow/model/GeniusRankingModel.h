#pragma once

#include "network/JsonModel.h"

#include <QList>
#include <QString>

// One ranked master. u_rank is the client's: the 1-based place in the ranking's list.
struct GeniusRankingListModel
{
    QString profilePhoto;
    QString nickname;
    QString profitPercent;
    QString masterDays;
    QString userId;
    QString u_rank;

    // The place as the rows show it: at least two digits ("04", "10", "123").
    QString rankText() const;

    static auto jsonFields()
    {
        using M = GeniusRankingListModel;
        return std::make_tuple(JsonModel::field("profilePhoto", &M::profilePhoto),
                               JsonModel::field("nickname", &M::nickname),
                               JsonModel::field("profitPercent", &M::profitPercent),
                               JsonModel::field("masterDays", &M::masterDays), JsonModel::field("userId", &M::userId));
    }
};

// The master ranking of one period, best first.
struct GeniusRankingModel
{
    double startTime = 0;
    double endTime = 0;
    QList<GeniusRankingListModel> rankingList;

    // After decoding: each entry's place follows the list's order.
    void didDecode();

    // The first three stand on the podium once there are three; the rest (or all, with fewer) are rows.
    static constexpr int kPodiumSize = 3;
    bool hasPodium() const { return rankingList.size() >= kPodiumSize; }
    QList<GeniusRankingListModel> podium() const;
    QList<GeniusRankingListModel> rows() const;

    static auto jsonFields()
    {
        using M = GeniusRankingModel;
        return std::make_tuple(JsonModel::field("startTime", &M::startTime), JsonModel::field("endTime", &M::endTime),
                               JsonModel::field("rankingList", &M::rankingList));
    }
};

Q_DECLARE_METATYPE(GeniusRankingListModel)
