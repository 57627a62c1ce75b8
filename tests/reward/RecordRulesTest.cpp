/*
 * Checks how reward records turn into the strings and tones that a list row shows. Points records
 * are parsed from JSON, stamped with the side of the list they belong to and then formatted, while
 * cashback credits and exchanges go straight from a filled model to a row. Each formatter is
 * handed its time zone, so the expected dates do not depend on the machine's own setting.
 */
#include "class/reward/model/CashBackRecordsModel.h"
#include "class/reward/model/IntegralRecordModel.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

TEST(RecordRulesTest, PointsDirections)
{
    struct Case
    {
        const char *label;
        CommonIntegralDirection side;
        QString amount;
        QString time;
    };
    const std::vector<Case> cases{
        {"received: plus and the expiry", CommonIntegralDirection::in, "+100", "Expire date: 2023-11-14 22:13:20"},
        {"used: minus and the redemption", CommonIntegralDirection::out, "-100", "Time redeemed: 1970-01-01 00:00:00"},
    };
    // The reply says OUT; the list's own side decides.
    const auto page = JsonModel::listFromJson<IntegralRecordModel>(
        QJsonDocument::fromJson(
            R"([{"title":"Sign in","integral":"100","expireTime":1700000000000,"u_direction":"OUT"}])")
            .array());
    ASSERT_TRUE(page);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The parsed record has an expireTime but no redemption time. That is why the out case
        // expects the epoch, while the in case turns 1700000000000 ms into 2023-11-14 22:13:20.
        const QList<IntegralRecordModel> rows = IntegralRules::stamped(*page, c.side);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].u_direction, c.side);
        const IntegralRules::RowText text = IntegralRules::rowText(rows[0], QTimeZone::utc());
        EXPECT_EQ(text.amount, c.amount);
        EXPECT_EQ(text.time, c.time);
    }
    EXPECT_EQ(IntegralRules::directionFromRaw("IN"), CommonIntegralDirection::in);
    EXPECT_EQ(IntegralRules::directionFromRaw("OUT"), CommonIntegralDirection::out);
    // The match is case-sensitive: a lowercase "in" gives no direction.
    EXPECT_FALSE(IntegralRules::directionFromRaw("in"));
}

TEST(RecordRulesTest, PointsKeepTheServersText)
{
    IntegralRecordModel r;
    for (const QString &integral : {QStringLiteral("12.5"), QStringLiteral("0012")}) {
        r.integral = integral;
        // The amount is a sign plus the string as received, so "0012" gives "+0012" and "12.5"
        // gains no second decimal. The direction of r is never set, so the plus also pins the side
        // a fresh record starts with.
        EXPECT_EQ(IntegralRules::rowText(r, QTimeZone::utc()).amount, "+" + integral);
    }
}

TEST(RecordRulesTest, CashbackRowTextsAndColours)
{
    using CashBackRules::Tone;
    struct Case
    {
        const char *label;
        QString money;
        QString status;
        QString surplus;
        QString amount;
        Tone amountTone;
        QString desc;
        Tone descTone;
    };
    // The amount's tone follows the sign of money, with zero and missing amounts on the fall side.
    // The description prints surplus as received ("1.5" stays "$1.5"), except for TIMEOUT, where
    // it gets two decimals: "3" becomes "$3.00".
    const std::vector<Case> cases{
        {"positive credit", "12.5", "AVAILABLE", "3", "$12.50", Tone::rise, "Available: $3", Tone::text},
        {"zero credit leans down", "0", "", "3", "$0.00", Tone::fall, "Available: $3", Tone::text},
        {"no amount", "", "", "", "--", Tone::fall, "Available: $", Tone::text},
        {"expired", "12.5", "TIMEOUT", "3", "$12.50", Tone::rise, "$3.00 has expired", Tone::disabled},
        {"negative", "-5", "", "1.5", "-$5.00", Tone::fall, "Available: $1.5", Tone::text},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        CashBackRecordsModel r;
        r.type = "Deposit bonus";
        r.money = c.money;
        r.status = c.status;
        r.surplus = c.surplus;
        r.expireTime = "1700000000000";
        const CashBackRules::HistoryRow row = CashBackRules::historyRow(r, QTimeZone::utc());
        EXPECT_EQ(row.source, "Deposit bonus");
        EXPECT_EQ(row.amount, c.amount);
        EXPECT_EQ(row.amountTone, c.amountTone);
        EXPECT_EQ(row.desc, c.desc);
        EXPECT_EQ(row.descTone, c.descTone);
        EXPECT_EQ(row.expire, "Expire date 2023-11-14 22:13:20");
    }
    CashBackRecordsModel blank;
    // An unset expiry counts as zero milliseconds and is shown as the epoch, not as an empty text.
    EXPECT_EQ(CashBackRules::historyRow(blank, QTimeZone::utc()).expire, "Expire date 1970-01-01 00:00:00");

    CashBackWithdrawRecordsModel exchange;
    exchange.createTime = "1700000000000";
    exchange.money = "1234.5";
    exchange.status = "Processing";
    // At UTC+8 this instant is 06:13:20 on the following day, so the 15th is expected; a formatter
    // that ignored the zone would give the 14th.
    const CashBackRules::ExchangeRow row = CashBackRules::exchangeRow(exchange, QTimeZone(8 * 3600));
    EXPECT_EQ(row.date, "2023-11-15");
    EXPECT_EQ(row.amount, "$1,234.50");
    EXPECT_EQ(row.status, "Processing");
}
