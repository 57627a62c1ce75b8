/*
 * Checks how reward rule texts are read from a server reply and divided between a rules page and a
 * details sheet, and when an exchange is allowed. Two helpers build the input: one writes a
 * numbered JSON list as text, the other wraps such a text in a reply. BonusRule::items turns the
 * reply into a list, which ruleTexts and sheetTexts then pick from by position. The exchange test
 * uses neither helper.
 */
#include "pages/bean/CashbackModels.h"
#include "pages/http/ResultData.h"

#include "support/QStringPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace lumen;

namespace cashbackrules_cases {
// A "/front/common/text" reply holding the value under "bonusRule" (nothing: no such entry).
ResultData textReply(const std::optional<QString> &value, int code = 200)
{
    // The unrelated entry comes first, so the right one must be found by its key, and a reply
    // without "bonusRule" still has a non-empty list.
    QJsonArray list{
        QJsonObject{{QStringLiteral("key"), QStringLiteral("other")}, {QStringLiteral("value"), QStringLiteral("[]")}}};
    if (value)
        list.append(
            QJsonObject{{QStringLiteral("key"), QStringLiteral("bonusRule")}, {QStringLiteral("value"), *value}});
    return ResultData{code, QStringLiteral("m"), QJsonObject{{QStringLiteral("list"), list}}};
}

// Numbers the texts from zero, so a result shows which positions were taken: listOf(2) gives
// ["r0","r1"].
QString listOf(int n)
{
    QJsonArray items;
    for (int i = 0; i < n; ++i)
        items.append(QStringLiteral("r%1").arg(i));
    return QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));
}
} // namespace cashbackrules_cases

using namespace cashbackrules_cases;

TEST(BonusRule, itemsOfTheServerText)
{
    const struct
    {
        const char *label;
        ResultData reply;
        // The failed reply carries five good items, so only its code 500 can leave this empty.
        std::optional<QStringList> items;
    } rows[] = {
        {"a list of texts", textReply(listOf(2)), QStringList{"r0", "r1"}},
        {"numbers become texts", textReply(QStringLiteral("[1, \"a\", 2.5]")), QStringList{"1", "a", "2.5"}},
        {"no entry", textReply(std::nullopt), std::nullopt},
        {"not a JSON list", textReply(QStringLiteral("Bonus funds can be used for trading.")), std::nullopt},
        {"an object is no list", textReply(QStringLiteral("{\"a\":1}")), std::nullopt},
        {"a failed reply", textReply(listOf(5), 500), std::nullopt},
    };
    for (const auto &row : rows)
        EXPECT_EQ(BonusRule::items(row.reply), row.items) << row.label;
}

TEST(BonusRule, rulesPageAndDetailsSheetTexts)
{
    const struct
    {
        const char *label;
        int count;
        // Rules need five items, a sheet only four. With seven, the fifth text joins r4, r5 and
        // r6, each followed by two line breaks; the breaks stay even when r4 is alone.
        std::optional<std::array<QString, 5>> rules;
        std::optional<std::pair<QString, QString>> sheet;
    } rows[] = {
        {"three items", 3, std::nullopt, std::nullopt},
        {"four items: a sheet, no rules", 4, std::nullopt, std::pair<QString, QString>{"r2", "r3"}},
        {"five items", 5, std::array<QString, 5>{"r0", "r1", "r2", "r3", "r4\n\n"},
         std::pair<QString, QString>{"r2", "r3"}},
        {"seven items join the rest", 7, std::array<QString, 5>{"r0", "r1", "r2", "r3", "r4\n\nr5\n\nr6\n\n"},
         std::pair<QString, QString>{"r2", "r3"}},
    };
    for (const auto &row : rows) {
        const auto items = BonusRule::items(textReply(listOf(row.count)));
        // Stops here on an empty result, because the next lines dereference it.
        ASSERT_TRUE(items) << row.label;
        EXPECT_EQ(BonusRule::ruleTexts(*items), row.rules) << row.label;
        EXPECT_EQ(BonusRule::sheetTexts(*items), row.sheet) << row.label;
    }
}

TEST(CashbackExchange, enabledOnlyAboveZero)
{
    const struct
    {
        const char *label;
        // The 30-digit amount does not fit a 64-bit integer and must still count as above zero.
        std::optional<QString> convertible;
        bool enabled;
    } rows[] = {
        {"none", std::nullopt, false},
        {"empty", QString(), false},
        {"zero", QStringLiteral("0"), false},
        {"0.00", QStringLiteral("0.00"), false},
        {"negative", QStringLiteral("-1"), false},
        {"a cent", QStringLiteral("0.01"), true},
        {"not a number", QStringLiteral("abc"), false},
        {"large", QStringLiteral("123456789012345678901234567890.5"), true},
    };
    for (const auto &row : rows)
        EXPECT_EQ(canExchange(row.convertible), row.enabled) << row.label;
}
