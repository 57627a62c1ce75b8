/*
 * Checks the arithmetic of the fee rule and of the bonus a withdrawal forfeits, then how both
 * models decode when keys are absent. Amounts enter and leave as decimal strings and are compared
 * as text, so the number of decimals is fixed along with the value.
 */
#include "class/withdrawal/model/WithdrawalFeeInfoModel.h"
#include "class/withdrawal/model/WithdrawalPageInfoModel.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The rate is a percentage: "2" takes 2 out of 100.
WithdrawalFeeInfoModel rule(const char *fee, const char *rate, const char *minFee, bool free = false)
{
    WithdrawalFeeInfoModel m;
    m.fee = QLatin1String(fee);
    m.feeRate = QLatin1String(rate);
    m.minFee = QLatin1String(minFee);
    m.freeOfCharge = free;
    return m;
}

// The fee is the fixed part plus the percentage, raised to the minimum: 1 + 2% of 100 is 3, below
// 5, so 5; 1 + 2% of 1000 is 21. A minimum that wins keeps its stored spelling, "2.00". An empty
// or zero amount gives "--", and an empty one does so even when the rule is free.
TEST(WithdrawalFeeRule, FeeOfAnAmount)
{
    struct Case
    {
        const char *label;
        WithdrawalFeeInfoModel rule;
        const char *amount;
        const char *fee;
    };
    const Case cases[] = {
        {"below the minimum gives the minimum", rule("1", "2", "5"), "100", "5"},
        {"fixed plus proportional", rule("1", "2", "5"), "1000", "21"},
        {"empty amount", rule("1", "2", "5"), "", "--"},
        {"zero written with decimals", rule("1", "2", "5"), "0.00", "--"},
        {"free of charge", rule("1", "2", "5", true), "100", "0"},
        {"free, empty amount", rule("1", "2", "5", true), "", "--"},
        {"exact small fractions", rule("0.5", "0.1", "0"), "250", "0.75"},
        {"empty parts count as 0, minimum as stored", rule("", "", "2.00"), "100", "2.00"},
        {"no trailing zeros", rule("0.5", "0.3", "0"), "1000", "3.5"},
        {"no rounding of cents", rule("0", "0.5", "0"), "10.01", "0.05005"},
        {"equal to the minimum is the total", rule("1", "2", "3"), "100", "3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.rule.feeFor(QLatin1String(c.amount)), QLatin1String(c.fee));
    }
}

// The loss is amount times factor, rounded to cents and capped by the bonus at risk: 0.1 x 100 is
// 10, while 0.1 x 1000 is 100 and falls back to the stored "50.00". 15 x 0.333 is 4.995, which
// rounds to 5.
TEST(WithdrawalFeeRule, BonusLostByAnAmount)
{
    struct Case
    {
        const char *label;
        const char *factor;
        const char *risk;
        const char *amount;
        const char *lost;
        bool alert;
    };
    const Case cases[] = {
        {"product below the bonus", "0.1", "50", "100", "10", true},
        {"product above the bonus gives the stored bonus", "0.1", "50.00", "1000", "50.00", true},
        {"a tie gives the stored bonus", "0.1", "50.0", "500", "50.0", true},
        {"rounded to cents", "0.333", "100", "10", "3.33", true},
        {"a half rounds away from zero", "0.333", "100", "15", "5", true},
        {"no bonus at risk: no alert", "0.1", "0", "100", "0", false},
        {"negative bonus: no alert", "0.1", "-5", "100", "-5", false},
        {"no loss factor: no alert", "0", "50", "100", "0", false},
        {"empty factor: no alert", "", "50", "100", "0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        WithdrawalPageInfoModel info;
        info.bonusLossFactor = QLatin1String(c.factor);
        info.riskAmount = QLatin1String(c.risk);
        EXPECT_EQ(info.bonusLossAmount(QLatin1String(c.amount)), QLatin1String(c.lost));
        // The alert depends on the factor and the bonus, both of which must be above zero; the
        // amount is not passed.
        EXPECT_EQ(info.losesBonus(), c.alert);
    }
}

TEST(WithdrawalFeeRule, MissingKeysDecodeToDefaults)
{
    const auto page = JsonModel::fromJson<WithdrawalPageInfoModel>(
        QJsonDocument::fromJson(R"({"topLimit":"50000","bottomLimit":"10"})").object());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->topLimit, QStringLiteral("50000"));
    EXPECT_TRUE(page->cashBonusUseRuleTips.isEmpty());
    const auto fee = JsonModel::fromJson<WithdrawalFeeInfoModel>(QJsonDocument::fromJson(R"({"fee":"1"})").object());
    ASSERT_TRUE(fee);
    EXPECT_FALSE(fee->freeOfCharge);
}

} // namespace
