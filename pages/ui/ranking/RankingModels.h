#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace lumen {

// One day of the profit ranking's menu.
struct RankingProfitDateModel
{
    std::optional<qint64> daysAgo;
    std::optional<QString> time;
    static RankingProfitDateModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

// One trader's day in the profit ranking (also the user's own summary on the trade data and statistics pages).
struct RankingProfitModel
{
    std::optional<qint64> closeCount;
    std::optional<qint64> date;
    std::optional<QString> nickname;
    std::optional<QString> profilePhoto;
    std::optional<QString> profit;
    std::optional<QString> ranking;
    std::optional<qint64> reward;
    std::optional<QString> tradeVolume;
    static RankingProfitModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

struct RankingProfitInfoModel
{
    std::optional<RankingProfitModel> currentUserProfitInfo;
    std::optional<QList<RankingProfitModel>> profitRankingList;
    static RankingProfitInfoModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

struct RankingMasterModel
{
    std::optional<qint64> masterDays;
    std::optional<QString> nickname;
    std::optional<QString> profilePhoto;
    std::optional<QString> profitPercent;
    std::optional<qint64> ranking;
    std::optional<qint64> userId;
    static RankingMasterModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

struct RankingMasterInfoModel
{
    std::optional<qint64> startTime;
    std::optional<qint64> endTime;
    std::optional<QList<RankingMasterModel>> rankingList;
    static RankingMasterInfoModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

// The rules both rankings share.
namespace RankingRules {
// Pads a ranking to three places with entries that carry only their place ("1", "2", "3").
void fillProfitPodium(QList<RankingProfitModel> &list);
void fillMasterPodium(QList<RankingMasterModel> &list);
// The podium entry at 0, 1 or 2; an empty entry unless the list holds more than two.
RankingMasterModel podiumEntry(const std::optional<QList<RankingMasterModel>> &list, int index);
// The rows under the podium: the entries from the fourth on.
QList<RankingMasterModel> rowsBelowPodium(const QList<RankingMasterModel> &list);
// A master row's place as at least two digits ("04"); 0 when absent.
QString placeText(const std::optional<qint64> &ranking);
// Only a master with a positive id can be opened.
bool canOpenMaster(const RankingMasterModel &master);
} // namespace RankingRules

} // namespace lumen
