/*
 * Checks the models and helpers that turn deposit figures into text: the bonus-loss test, the tip
 * line, the countdown, the format filler and the record line. These are plain functions on values,
 * so each test builds its input and compares the result.
 */
#include "class/deposit/model/DepositActivityModel.h"
#include "class/deposit/model/DepositAmounts.h"
#include "support/QStringPrinter.h"

#include <QDateTime>

#include <gtest/gtest.h>

// A loss is pending just when both the bonus and nextTime are above zero; empty and negative
// values count as zero, and lossMoney has no say.
TEST(TransferInfoTest, HasNoLoss)
{
    struct Case
    {
        const char *cashBonus;
        const char *nextTime;
        const char *lossMoney;
        bool noLoss;
    };
    const Case cases[] = {
        {"0", "5000", "3", true}, {"-1", "5000", "", true}, {"", "5000", "", true},    {"10", "0", "3", true},
        {"10", "", "", true},     {"10", "-5", "", true},   {"10", "5000", "", false}, {"10", "5000", "99", false},
    };
    for (const Case &c : cases) {
        // The model takes lossMoney before nextTime, the reverse of the order in Case.
        TransferInfoModel m{
            QString::fromLatin1(c.cashBonus), QString::fromLatin1(c.lossMoney), QString::fromLatin1(c.nextTime), {}};
        EXPECT_EQ(m.hasNoLoss(), c.noLoss) << c.cashBonus << " / " << c.nextTime;
    }
}

TEST(TransferInfoTest, TransferTip)
{
    struct Case
    {
        const char *cashBonus;
        const char *lossMoney;
        const char *expected;
    };
    // An empty or "0" loss drops the second half of the sentence, and a minus sign goes in front
    // of the dollar sign.
    const Case cases[] = {
        {"10", "", "Deposit now to get $10 Bonus"},
        {"10", "0", "Deposit now to get $10 Bonus"},
        {"10", "3", "Deposit now to get $10 Bonus，after 0000:00:00 will lose $3 Bonus"},
        {"-5", "", "Deposit now to get -$5 Bonus"},
    };
    for (const Case &c : cases) {
        TransferInfoModel m{QString::fromLatin1(c.cashBonus), QString::fromLatin1(c.lossMoney), "5000", {}};
        EXPECT_EQ(m.transferTip(), QString::fromUtf8(c.expected)) << c.cashBonus << " / " << c.lossMoney;
    }
}

TEST(TransferInfoTest, Countdown)
{
    // 3725.9 is 3600 + 2 * 60 + 5.9; the fraction is cut, not rounded.
    const auto split = DepositAmounts::secondsToHoursMinutesSeconds(3725.9);
    EXPECT_EQ(split.hours, 1);
    EXPECT_EQ(split.minutes, 2);
    EXPECT_EQ(split.seconds, 5);
    struct Case
    {
        double seconds;
        const char *text;
    };
    // Hours are not wrapped at a day or cut to two digits, and -0.5 becomes zero without a sign.
    const Case cases[] = {{3725, "01:02:05"}, {3724, "01:02:04"}, {360000, "100:00:00"},
                          {1, "00:00:01"},    {0.5, "00:00:00"},  {-0.5, "00:00:00"}};
    for (const Case &c : cases)
        EXPECT_EQ(DepositAmounts::countdownText(c.seconds), QLatin1String(c.text)) << c.seconds;
}

TEST(TransferInfoTest, FormatSlotsTakeArgumentsInOrder)
{
    // The first argument is itself a slot. Replacing the first "%@" over and over would put the
    // "2" into it and give "a 2 b %@".
    EXPECT_EQ(DepositAmounts::fillFormat(QStringLiteral("a %@ b %@"), {QStringLiteral("%@"), QStringLiteral("2")}),
              QStringLiteral("a %@ b 2"));
    EXPECT_EQ(DepositAmounts::fillFormat(QStringLiteral("no slot"), {QStringLiteral("x")}), QStringLiteral("no slot"));
}

TEST(TransferInfoTest, RecordText)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Ages are rounded down. The extra 5 seconds keep the age clear of the 3-hour edge, and 90
    // seconds below read as 1 minute.
    FirstDepositRecordModel r{
        {}, QStringLiteral("1234.5"), QStringLiteral("Ann"), {}, QString::number(now - 3 * 3600 * 1000 - 5000)};
    EXPECT_EQ(r.recordText(), QStringLiteral("Ann 3 hours ago Deposited $1,234.50"));
    r.money.clear();
    r.orderTime = QString::number(now - 90 * 1000);
    EXPECT_EQ(r.recordText(), QStringLiteral("Ann 1 minutes ago Deposited --"));
}
