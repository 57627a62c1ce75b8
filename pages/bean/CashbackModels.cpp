/*
 * Turns server JSON into cashback records, exchanges, figures and tasks and back again, and reads
 * the rule texts for the cashback pages. Each model's fromJson and toJson use the same keys, so a
 * renamed key has to change in both. The rules take two steps: items turns a reply into a flat
 * list of texts, then ruleTexts or sheetTexts picks entries from that list by position. Nothing is
 * kept between calls, and a missing or unusable rule list travels on as an empty optional.
 */
#include "CashbackModels.h"

#include "pages/bean/JsonFields.h"
#include "pages/http/ResultData.h"
#include "pages/tools/StringUtils.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace lumen {

using namespace JsonFields;

BonusCashbackRecordModel BonusCashbackRecordModel::fromJson(const QJsonObject &o)
{
    // The braces fill the struct by position, so this order must follow the member order in the
    // header. Several neighbours share a type: swapping money and source, for example, would still
    // compile and quietly mix up the two values.
    return {integer(o, QStringLiteral("createTime")), integer(o, QStringLiteral("expireTime")),
            identifier(o, QStringLiteral("id")),      text(o, QStringLiteral("money")),
            text(o, QStringLiteral("source")),        text(o, QStringLiteral("status")),
            text(o, QStringLiteral("surplus")),       text(o, QStringLiteral("type"))};
}

QJsonObject BonusCashbackRecordModel::toJson() const
{
    return {{QStringLiteral("createTime"), put(createTime)},
            {QStringLiteral("expireTime"), put(expireTime)},
            {QStringLiteral("id"), putId(id)},
            {QStringLiteral("money"), put(money)},
            {QStringLiteral("source"), put(source)},
            {QStringLiteral("status"), put(status)},
            {QStringLiteral("surplus"), put(surplus)},
            {QStringLiteral("type"), put(type)}};
}

BonusExchangeModel BonusExchangeModel::fromJson(const QJsonObject &o)
{
    return {integer(o, QStringLiteral("createTime")), identifier(o, QStringLiteral("id")),
            text(o, QStringLiteral("money")), text(o, QStringLiteral("status"))};
}

QJsonObject BonusExchangeModel::toJson() const
{
    return {{QStringLiteral("createTime"), put(createTime)},
            {QStringLiteral("id"), putId(id)},
            {QStringLiteral("money"), put(money)},
            {QStringLiteral("status"), put(status)}};
}

CashbackStatModel CashbackStatModel::fromJson(const QJsonObject &o)
{
    // Again filled by position. The two counts are read as integers and the amounts stay texts, so
    // no amount passes through floating point here.
    return {text(o, QStringLiteral("bonus")),
            text(o, QStringLiteral("convertibleBonus")),
            text(o, QStringLiteral("cumulativeHandMonth")),
            integer(o, QStringLiteral("exchangeRestCount")),
            text(o, QStringLiteral("friendBonus")),
            integer(o, QStringLiteral("friendCount")),
            text(o, QStringLiteral("myBonus")),
            text(o, QStringLiteral("stageMoney")),
            text(o, QStringLiteral("withdrawBonus"))};
}

QJsonObject CashbackStatModel::toJson() const
{
    return {{QStringLiteral("bonus"), put(bonus)},
            {QStringLiteral("convertibleBonus"), put(convertibleBonus)},
            {QStringLiteral("cumulativeHandMonth"), put(cumulativeHandMonth)},
            {QStringLiteral("exchangeRestCount"), put(exchangeRestCount)},
            {QStringLiteral("friendBonus"), put(friendBonus)},
            {QStringLiteral("friendCount"), put(friendCount)},
            {QStringLiteral("myBonus"), put(myBonus)},
            {QStringLiteral("stageMoney"), put(stageMoney)},
            {QStringLiteral("withdrawBonus"), put(withdrawBonus)}};
}

CashbackRecommendTaskModel CashbackRecommendTaskModel::fromJson(const QJsonObject &o)
{
    return {text(o, QStringLiteral("icon")),   text(o, QStringLiteral("name")), text(o, QStringLiteral("reward")),
            text(o, QStringLiteral("status")), text(o, QStringLiteral("type")), text(o, QStringLiteral("url"))};
}

QJsonObject CashbackRecommendTaskModel::toJson() const
{
    return {{QStringLiteral("icon"), put(icon)},     {QStringLiteral("name"), put(name)},
            {QStringLiteral("reward"), put(reward)}, {QStringLiteral("status"), put(status)},
            {QStringLiteral("type"), put(type)},     {QStringLiteral("url"), put(url)}};
}

std::optional<QStringList> BonusRule::items(const ResultData &reply)
{
    if (reply.code != ResultData::success)
        return std::nullopt;
    const auto value = ConfigText::fromJson(reply.data.toObject()).valueOf(QStringLiteral("bonusRule"));
    if (!value)
        return std::nullopt;
    // The entry's value is itself JSON held in a string, hence this second parse. Text that does
    // not parse gives a null document, which fails the array test below just as a JSON object
    // would. An empty list "[]" passes and gives an empty list, not nothing.
    const QJsonDocument doc = QJsonDocument::fromJson(value->toUtf8());
    if (!doc.isArray())
        return std::nullopt;
    QStringList out;
    // Each item adds exactly one text whatever its type, because the callers pick by index:
    // dropping a null would move all later texts up by one. For example ["a", 5, null, true]
    // becomes "a", "5", "null", "true".
    for (const QJsonValue &item : doc.array()) {
        if (item.isString())
            out.append(item.toString());
        else if (item.isDouble())
            out.append(QString::number(item.toDouble()));
        else if (item.isBool())
            out.append(item.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        else if (item.isNull())
            out.append(QStringLiteral("null"));
        else
            out.append(QString::fromUtf8(item.isArray()
                                             ? QJsonDocument(item.toArray()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(item.toObject()).toJson(QJsonDocument::Compact)));
    }
    return out;
}

std::optional<std::array<QString, 5>> BonusRule::ruleTexts(const QStringList &items)
{
    if (items.size() < 5)
        return std::nullopt;
    std::array<QString, 5> texts{items[0], items[1], items[2], items[3], QString()};
    // Everything from item 4 on is joined into the last text. With six items, texts[4] is item 4,
    // a blank line, item 5 and a blank line, so the text also ends with one.
    for (qsizetype i = 4; i < items.size(); ++i)
        texts[4] += items[i] + QStringLiteral("\n\n");
    return texts;
}

std::optional<std::pair<QString, QString>> BonusRule::sheetTexts(const QStringList &items)
{
    // Index 3 is the highest one read, so four items are enough here while ruleTexts needs five. A
    // list of exactly four gives sheet texts but no rule texts.
    if (items.size() < 4)
        return std::nullopt;
    return std::pair{items[2], items[3]};
}

bool canExchange(const std::optional<QString> &convertibleBonus)
{
    return !StringUtils::isNumberValid(convertibleBonus);
}

} // namespace lumen
