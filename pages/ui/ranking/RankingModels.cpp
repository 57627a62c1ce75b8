/*
 * Converts the ranking models to and from JSON and holds the place rules that both rankings use.
 * Each fromJson() reads field by field into optionals, and each toJson() writes the same keys
 * back. Lists pass through listOf() and putList(), which convert entry by entry and keep an absent
 * list apart from an empty one. The RankingRules functions then work on parsed lists: they pad
 * short ones, split podium from rows and format a place.
 */
#include "RankingModels.h"

#include "pages/bean/JsonFields.h"

#include <QJsonArray>

namespace lumen {

using namespace JsonFields;

namespace {
template <typename T> std::optional<QList<T>> listOf(const QJsonObject &object, const QString &key)
{
    // A missing key, a null or any other value that is no array gives no list at all, while "[]"
    // gives a list with no entries. putList() keeps the same difference on the way back.
    if (!object.value(key).isArray())
        return std::nullopt;
    QList<T> list;
    // An item that is no object turns into an empty object and still yields an entry, so the list
    // keeps the array's length and order.
    for (const QJsonValue &item : object.value(key).toArray())
        list.append(T::fromJson(item.toObject()));
    return list;
}

template <typename T> void putList(QJsonObject &object, const QString &key, const std::optional<QList<T>> &list)
{
    // An absent list leaves the key out; an empty list is written as an empty array.
    if (!list)
        return;
    QJsonArray array;
    for (const T &item : *list)
        array.append(item.toJson());
    object.insert(key, array);
}
} // namespace

RankingProfitDateModel RankingProfitDateModel::fromJson(const QJsonObject &o)
{
    // The values are matched by position, so their order has to follow the declaration of the
    // struct's fields.
    return {integer(o, QStringLiteral("daysAgo")), text(o, QStringLiteral("time"))};
}

QJsonObject RankingProfitDateModel::toJson() const
{
    QJsonObject o;
    put(o, QStringLiteral("daysAgo"), daysAgo);
    put(o, QStringLiteral("time"), time);
    return o;
}

RankingProfitModel RankingProfitModel::fromJson(const QJsonObject &o)
{
    RankingProfitModel m;
    m.closeCount = integer(o, QStringLiteral("closeCount"));
    m.date = integer(o, QStringLiteral("date"));
    m.nickname = text(o, QStringLiteral("nickname"));
    m.profilePhoto = text(o, QStringLiteral("profilePhoto"));
    m.profit = text(o, QStringLiteral("profit"));
    m.ranking = text(o, QStringLiteral("ranking"));
    m.reward = integer(o, QStringLiteral("reward"));
    m.tradeVolume = text(o, QStringLiteral("tradeVolume"));
    return m;
}

QJsonObject RankingProfitModel::toJson() const
{
    QJsonObject o;
    put(o, QStringLiteral("closeCount"), closeCount);
    put(o, QStringLiteral("date"), date);
    put(o, QStringLiteral("nickname"), nickname);
    put(o, QStringLiteral("profilePhoto"), profilePhoto);
    put(o, QStringLiteral("profit"), profit);
    put(o, QStringLiteral("ranking"), ranking);
    put(o, QStringLiteral("reward"), reward);
    put(o, QStringLiteral("tradeVolume"), tradeVolume);
    return o;
}

RankingProfitInfoModel RankingProfitInfoModel::fromJson(const QJsonObject &o)
{
    RankingProfitInfoModel m;
    // Without this check a missing or null entry would be parsed from an empty object and look
    // like a present user with no data.
    if (o.value(QStringLiteral("currentUserProfitInfo")).isObject())
        m.currentUserProfitInfo =
            RankingProfitModel::fromJson(o.value(QStringLiteral("currentUserProfitInfo")).toObject());
    m.profitRankingList = listOf<RankingProfitModel>(o, QStringLiteral("profitRankingList"));
    return m;
}

QJsonObject RankingProfitInfoModel::toJson() const
{
    QJsonObject o;
    if (currentUserProfitInfo)
        o.insert(QStringLiteral("currentUserProfitInfo"), currentUserProfitInfo->toJson());
    putList(o, QStringLiteral("profitRankingList"), profitRankingList);
    return o;
}

RankingMasterModel RankingMasterModel::fromJson(const QJsonObject &o)
{
    RankingMasterModel m;
    m.masterDays = integer(o, QStringLiteral("masterDays"));
    m.nickname = text(o, QStringLiteral("nickname"));
    m.profilePhoto = text(o, QStringLiteral("profilePhoto"));
    m.profitPercent = text(o, QStringLiteral("profitPercent"));
    m.ranking = integer(o, QStringLiteral("ranking"));
    m.userId = integer(o, QStringLiteral("userId"));
    return m;
}

QJsonObject RankingMasterModel::toJson() const
{
    QJsonObject o;
    put(o, QStringLiteral("masterDays"), masterDays);
    put(o, QStringLiteral("nickname"), nickname);
    put(o, QStringLiteral("profilePhoto"), profilePhoto);
    put(o, QStringLiteral("profitPercent"), profitPercent);
    put(o, QStringLiteral("ranking"), ranking);
    put(o, QStringLiteral("userId"), userId);
    return o;
}

RankingMasterInfoModel RankingMasterInfoModel::fromJson(const QJsonObject &o)
{
    RankingMasterInfoModel m;
    m.startTime = integer(o, QStringLiteral("startTime"));
    m.endTime = integer(o, QStringLiteral("endTime"));
    m.rankingList = listOf<RankingMasterModel>(o, QStringLiteral("rankingList"));
    return m;
}

QJsonObject RankingMasterInfoModel::toJson() const
{
    QJsonObject o;
    put(o, QStringLiteral("startTime"), startTime);
    put(o, QStringLiteral("endTime"), endTime);
    putList(o, QStringLiteral("rankingList"), rankingList);
    return o;
}

namespace RankingRules {

void fillProfitPodium(QList<RankingProfitModel> &list)
{
    // The size is read again on each pass and gives the next place: a list of one gets "2" and
    // then "3". A list of three or more is left as it is.
    while (list.size() < 3) {
        RankingProfitModel place;
        place.ranking = QString::number(list.size() + 1);
        list.append(place);
    }
}

void fillMasterPodium(QList<RankingMasterModel> &list)
{
    while (list.size() < 3) {
        RankingMasterModel place;
        // The same padding as for profits, but a master's place is a number, not text.
        place.ranking = list.size() + 1;
        list.append(place);
    }
}

RankingMasterModel podiumEntry(const std::optional<QList<RankingMasterModel>> &list, int index)
{
    // A list of two gives an empty entry even for index 0, so the podium is filled from the list
    // as a whole or not at all. The size check also keeps at() within range.
    if (!list || list->size() <= 2 || index < 0 || index > 2)
        return {};
    return list->at(index);
}

QList<RankingMasterModel> rowsBelowPodium(const QList<RankingMasterModel> &list)
{
    // A list of five gives its fourth and fifth entries; up to three entries leave nothing below
    // the podium.
    return list.size() > 3 ? list.mid(3) : QList<RankingMasterModel>{};
}

QString placeText(const std::optional<qint64> &ranking)
{
    // Two is the least width, not a limit: 4 becomes "04", 12 stays "12" and 123 stays "123".
    return QStringLiteral("%1").arg(ranking.value_or(0), 2, 10, QLatin1Char('0'));
}

bool canOpenMaster(const RankingMasterModel &master)
{
    // The id is tested for presence before it is read. Entries added by fillMasterPodium() carry
    // no id, so they can't be opened.
    return master.userId && *master.userId > 0;
}

} // namespace RankingRules

} // namespace lumen
