#pragma once

#include "network/JsonModel.h"

#include <QString>
#include <QStringList>

// The reward of a day on the profit ranking, as the home popup sequence receives it.
struct ProfitRankingPopupModel
{
    QString date;
    bool inRankingList = false;
    QString integral;
    QString profit;
    QString ranking;

    // The user-defaults key that marks the popup of this day as shown for a user ("UNLOGIN" without one).
    QString shownKey(const QString &userId) const;

    // The content's four lines (line breaks not included) and where the enlarged figures stand: the first
    // occurrence of the place in line 3 and of the points in line 4; -1 for an empty figure or none found.
    struct Content
    {
        QStringList lines;
        qsizetype rankingAt = -1;
        qsizetype integralAt = -1;
    };
    Content content() const;
    // The title's two lines: the congratulation, then the subtitle with the date in brackets.
    QStringList titleLines() const;

    static auto jsonFields()
    {
        using M = ProfitRankingPopupModel;
        return std::make_tuple(JsonModel::field("date", &M::date), JsonModel::field("inRankingList", &M::inRankingList),
                               JsonModel::field("integral", &M::integral), JsonModel::field("profit", &M::profit),
                               JsonModel::field("ranking", &M::ranking));
    }
};
