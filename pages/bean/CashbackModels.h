#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace lumen {

struct ResultData;

// One received bonus (cashback) record.
struct BonusCashbackRecordModel
{
    std::optional<qint64> createTime;
    std::optional<qint64> expireTime;
    QJsonValue id;
    std::optional<QString> money;
    std::optional<QString> source;
    std::optional<QString> status;
    std::optional<QString> surplus;
    std::optional<QString> type;
    static BonusCashbackRecordModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    // "SUCCESS" draws the amount in orange.
    bool isSuccess() const { return status == QStringLiteral("SUCCESS"); }
};

// One bonus exchange.
struct BonusExchangeModel
{
    std::optional<qint64> createTime;
    QJsonValue id;
    std::optional<QString> money;
    std::optional<QString> status;
    static BonusExchangeModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

// The cashback figures.
struct CashbackStatModel
{
    std::optional<QString> bonus;
    std::optional<QString> convertibleBonus;
    std::optional<QString> cumulativeHandMonth;
    std::optional<qint64> exchangeRestCount;
    std::optional<QString> friendBonus;
    std::optional<qint64> friendCount;
    std::optional<QString> myBonus;
    std::optional<QString> stageMoney;
    std::optional<QString> withdrawBonus;
    static CashbackStatModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

// One recommended task that earns a reward.
struct CashbackRecommendTaskModel
{
    std::optional<QString> icon;
    std::optional<QString> name;
    std::optional<QString> reward;
    std::optional<QString> status;
    std::optional<QString> type;
    std::optional<QString> url;
    static CashbackRecommendTaskModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    bool isFinish() const { return status == QStringLiteral("FINISH"); }
};

// The server text "bonusRule" (a JSON list of texts) and what the cashback pages make of it.
namespace BonusRule {
// The list's items as texts; nothing when the reply failed, lacks the entry or its value is no JSON list.
std::optional<QStringList> items(const ResultData &reply);
// The rules page's five texts: items 0 to 3, then items 4 to the last each followed by a blank line. Nothing with
// fewer than five items.
std::optional<std::array<QString, 5>> ruleTexts(const QStringList &items);
// The details sheet's title and note (items 2 and 3); nothing with fewer than four items.
std::optional<std::pair<QString, QString>> sheetTexts(const QStringList &items);
} // namespace BonusRule

// The exchange works only while the convertible bonus is a number above zero.
bool canExchange(const std::optional<QString> &convertibleBonus);

} // namespace lumen
