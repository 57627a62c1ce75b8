#pragma once

#include "class/deposit/model/OptionalJsonModel.h"
#include "network/JsonModel.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

// One ranked user of a day's profit ranking; every field is text as the server writes it.
struct ProfitRankingListModel
{
    QString nickname;
    QString profilePhoto;
    QString profit;
    QString ranking;
    QString userId;
    QString integral;

    // The place minus one, read as the platform reads an integer (leading number, else 0): "3" 2, "abc" -1.
    int index() const;
    // The medal index: 0..2 for the first three places, 3 for any other.
    int placeIndex() const;
    // "1".."3" for medal places, "04", "12" for the others; "00" for a place that reads as 0.
    QString rankText() const;
    // "$12.5", "-$3".
    QString profitText() const;
    // "120 Points"; "0 Points" for an empty text.
    QString bonusText() const;
    // The bottom bar's "Profit +12.5" / "Profit -3".
    QString ownProfitText() const;

    static auto jsonFields()
    {
        using M = ProfitRankingListModel;
        return std::make_tuple(JsonModel::field("nickname", &M::nickname),
                               JsonModel::field("profilePhoto", &M::profilePhoto),
                               JsonModel::field("profit", &M::profit), JsonModel::field("ranking", &M::ranking),
                               JsonModel::field("userId", &M::userId), JsonModel::field("integral", &M::integral));
    }
};

// One page of a day's ranking, with the viewing user's own entry when the server sends one.
struct ProfitRankingModel
{
    std::optional<ProfitRankingListModel> currentUserProfitInfo;
    QList<ProfitRankingListModel> profitRankingList;

    static auto jsonFields()
    {
        using M = ProfitRankingModel;
        return std::make_tuple(JsonModel::field("currentUserProfitInfo", &M::currentUserProfitInfo),
                               JsonModel::field("profitRankingList", &M::profitRankingList));
    }
};

// The five days the ranking offers: today and the four before, as "MM-dd" from a moment.
namespace ProfitRankingDays {
inline constexpr int kCount = 5;
QList<QDateTime> days(const QDateTime &now);
QString title(const QDateTime &day);
} // namespace ProfitRankingDays

Q_DECLARE_METATYPE(ProfitRankingListModel)
