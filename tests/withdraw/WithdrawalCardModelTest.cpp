/*
 * Feeds a WithdrawalCardModel with page limits, a fee rule, available amounts and typed text, and
 * compares the tip, the button state and the fee figures it then shows. The order of the calls is
 * the heart of these tests: an edit checks the amount and works out the figures, while new amounts
 * or a new fee rule leave both alone until the next edit. Most cases are rows of a table, each
 * replayed on a fresh card.
 */
#include "class/withdrawal/model/WithdrawalCardModel.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QString limitError = QStringLiteral("Please enter the amount within the limit.");
const QString exceedError = QStringLiteral("Withdraw amount can not exceed available amount.");

WithdrawalPageInfoModel pageInfo(const char *bottom = "10", const char *top = "50000")
{
    WithdrawalPageInfoModel info;
    info.bottomLimit = QLatin1String(bottom);
    info.topLimit = QLatin1String(top);
    // No hold by default, so a risk tip in a test comes from the amounts that the test sets.
    info.riskAmount = QStringLiteral("0");
    return info;
}

// The percentage is added to the fixed part before the minimum applies: 50 gives 1 + 0.75 = 1.75,
// raised to 2.00, while 90 gives 1 + 1.35 = 2.35.
WithdrawalFeeInfoModel feeRule()
{
    WithdrawalFeeInfoModel rule;
    rule.fee = QStringLiteral("1");
    rule.feeRate = QStringLiteral("1.5");
    rule.minFee = QStringLiteral("2");
    return rule;
}

// A card with limits 10..50000, the fee rule 1 + 1.5 % (at least 2) and 100 available.
struct Card
{
    WithdrawalCardModel model;
    Card()
    {
        model.setPageInfo(pageInfo());
        model.setFeeInfo(feeRule());
        // Both amounts are equal, so nothing is held and the card starts without a tip.
        model.setWithdrawable({QStringLiteral("100"), QStringLiteral("100")});
    }
};

using Step = std::function<void(WithdrawalCardModel &)>;
// The steps keep the pointer and not a copy of the text, so they must be given literals or other
// text that outlives them.
Step type(const char *text)
{
    return [text](WithdrawalCardModel &m) { m.amountEdited(QLatin1String(text)); };
}
// The gap between the two amounts is the hold: 70 available of 100 withdrawable gives the tip for
// $30.
Step capital(const char *available, const char *withdrawable)
{
    return [=](WithdrawalCardModel &m) { m.setWithdrawable({QLatin1String(available), QLatin1String(withdrawable)}); };
}

TEST(WithdrawalCardModel, FieldStates)
{
    using K = WithdrawalCardFieldViewState::Kind;
    struct Case
    {
        const char *label;
        std::vector<Step> steps;
        K kind;
        QString tip;
        const char *fee;
        const char *received;
    };
    // The hold is printed without padding zeros: 100 - 70 reads $30 and 100 - 94.5 reads $5.5.
    const QString held30 = QStringLiteral("$30 after trade");
    const QString held5 = QStringLiteral("$5.5 after trade");
    // Both limits are inclusive, but the amount must stay below what is available, so 100 of 100
    // is refused. The upper limit rows first raise the available amount to 90000, or 50000 would
    // be refused for exceeding it. An error sets the figures to zero, and emptying the field
    // changes nothing. The risk tip is remembered behind an error and returns with the next valid
    // amount, even if the hold has ended meanwhile: 80 of 70 fails, then 20 brings back $30.
    const Case cases[] = {
        {"fresh card", {}, K::none, {}, "$0.00", "$0.00"},
        {"within limits and available", {type("50")}, K::none, {}, "$2.00", "$48.00"},
        {"below the lower limit", {type("9.99")}, K::error, limitError, "$0.00", "$0.00"},
        {"the lower limit passes", {type("10")}, K::none, {}, "$2.00", "$8.00"},
        {"above the upper limit",
         {capital("90000", "90000"), type("50000.01")},
         K::error,
         limitError,
         "$0.00",
         "$0.00"},
        {"the upper limit passes", {capital("90000", "90000"), type("50000")}, K::none, {}, "$751.00", "$49,249.00"},
        {"equal to the available amount is refused", {type("100")}, K::error, exceedError, "$0.00", "$0.00"},
        {"a cent above the available amount", {type("100.01")}, K::error, exceedError, "$0.00", "$0.00"},
        {"a valid amount clears the error", {type("100.01"), type("99.99")}, K::none, {}, "$2.50", "$97.49"},
        {"emptying the field keeps what was shown", {type("50"), type("")}, K::none, {}, "$2.00", "$48.00"},
        {"emptying keeps the error", {type("5"), type("")}, K::error, limitError, "$0.00", "$0.00"},
        {"a hold shows the risk tip", {capital("70", "100")}, K::risk, held30, "$0.00", "$0.00"},
        {"the risk tip comes back after an error",
         {capital("70", "100"), type("80"), type("20")},
         K::risk,
         held30,
         "$2.00",
         "$18.00"},
        {"a capital change while an error shows keeps the error",
         {type("5"), capital("70", "100")},
         K::error,
         limitError,
         "$0.00",
         "$0.00"},
        {"the tip follows a changed hold",
         {capital("70", "100"), capital("94.5", "100")},
         K::risk,
         held5,
         "$0.00",
         "$0.00"},
        {"the tip stays when the hold goes",
         {capital("70", "100"), capital("100", "100")},
         K::risk,
         held30,
         "$0.00",
         "$0.00"},
        {"a hold that ended under an error comes back after it",
         {capital("70", "100"), type("80"), capital("100", "100"), type("20")},
         K::risk,
         held30,
         "$2.00",
         "$18.00"},
        {"a smaller available amount does not re-check the amount",
         {type("90"), capital("80", "80")},
         K::none,
         {},
         "$2.35",
         "$87.65"},
        {"a larger available amount keeps the error until the next edit",
         {type("120"), capital("150", "150")},
         K::error,
         exceedError,
         "$0.00",
         "$0.00"},
        {"the next edit checks against the larger amount",
         {type("120"), capital("150", "150"), type("120")},
         K::none,
         {},
         "$2.80",
         "$117.20"},
        {"a negative available amount reads 0",
         {capital("-20", "30"), type("10")},
         K::error,
         exceedError,
         "$0.00",
         "$0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Card card;
        for (const Step &step : c.steps)
            step(card.model);
        EXPECT_EQ(card.model.state().kind, c.kind);
        EXPECT_EQ(card.model.state().text, c.tip);
        // Only an error disables the button; a risk tip leaves it enabled.
        EXPECT_EQ(card.model.withdrawEnabled(), c.kind != K::error);
        EXPECT_EQ(card.model.feeText(), QLatin1String(c.fee));
        EXPECT_EQ(card.model.receivedText(), QLatin1String(c.received));
    }
}

TEST(WithdrawalCardModel, AllWritesTheAvailableAmountRoundedToCentsAndChecksNothing)
{
    struct Case
    {
        const char *label;
        const char *typedBefore;
        const char *available;
        const char *written;
        bool enabled;
    };
    // Taking everything skips the checks of an edit: 0 lies below the lower limit of 10 and is
    // still accepted. It does not clear an earlier error either, so after a typed 5 the button
    // stays off although 100 is written.
    const Case cases[] = {
        {"a half cent rounds up", "", "10.005", "10.01", true},
        {"below half a cent goes", "", "1234.564", "1234.56", true},
        {"whole amounts stay", "", "100", "100", true},
        {"nothing available is not refused", "", "0", "0", true},
        {"an error shown before stays", "5", "100", "100", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Card card;
        // On a fresh card an empty text changes nothing, so those rows start without an error.
        card.model.amountEdited(QLatin1String(c.typedBefore));
        card.model.setWithdrawable({QLatin1String(c.available), QLatin1String(c.available)});
        EXPECT_EQ(card.model.takeAll(), QLatin1String(c.written));
        EXPECT_EQ(card.model.withdrawEnabled(), c.enabled);
        // The figures are left for an edit to work out, so even a written 100 shows no fee.
        EXPECT_EQ(card.model.feeText(), QStringLiteral("$0.00"));
    }
}

TEST(WithdrawalCardModel, FeeRuleArrivalAndLoss)
{
    WithdrawalCardModel model;
    model.setPageInfo(pageInfo());
    model.setWithdrawable({QStringLiteral("100"), QStringLiteral("100")});
    model.amountEdited(QStringLiteral("50"));
    // Typed before the rule came: the figures wait for the next edit.
    EXPECT_EQ(model.feeText(), QStringLiteral("$0.00"));
    EXPECT_EQ(model.feeTitle(), QString());
    // freeOfCharge outweighs the rate and fixed fee still present in this rule, so the title reads
    // 0% and not 1.5%.
    WithdrawalFeeInfoModel free = feeRule();
    free.freeOfCharge = true;
    model.setFeeInfo(free);
    EXPECT_EQ(model.feeTitle(), QStringLiteral("Fee: 0%"));
    // The same text has to be entered again, since the arrival of a rule does not recompute. The
    // fee reads $0.00 before and after, so it is the received $50.00 that proves the calculation
    // ran.
    model.amountEdited(QStringLiteral("50"));
    EXPECT_EQ(model.feeText(), QStringLiteral("$0.00"));
    EXPECT_EQ(model.receivedText(), QStringLiteral("$50.00"));
    model.setFeeInfo(feeRule());
    EXPECT_EQ(model.feeTitle(), QStringLiteral("Fee: 1.5%"));
    model.amountEdited(QStringLiteral("60"));
    // 60 gives 1 + 0.9 = 1.90, raised to the minimum of 2.00, and leaves 58.00.
    EXPECT_EQ(model.feeText(), QStringLiteral("$2.00"));
    // A failed reload of the rule: the card keeps its title and last figures and stops updating them.
    model.setFeeInfo(std::nullopt);
    // With the rule still in place 70 would cost 1 + 1.05 = 2.05; the old 2.00 and 58.00 show that
    // nothing was recomputed.
    model.amountEdited(QStringLiteral("70"));
    EXPECT_EQ(model.feeTitle(), QStringLiteral("Fee: 1.5%"));
    EXPECT_EQ(model.feeText(), QStringLiteral("$2.00"));
    EXPECT_EQ(model.receivedText(), QStringLiteral("$58.00"));
}

TEST(WithdrawalCardModel, PageInfoSetsTheHoldAndKeepsTheLastOne)
{
    WithdrawalCardModel model;
    EXPECT_EQ(model.risk(), std::nullopt);
    WithdrawalPageInfoModel info = pageInfo();
    info.riskAmount = QStringLiteral("50");
    model.setPageInfo(info);
    // Missing page information must not wipe the hold already known.
    model.setPageInfo(std::nullopt);
    EXPECT_EQ(model.risk(), QStringLiteral("50"));
    // No page information yet: typing checks nothing.
    WithdrawalCardModel bare;
    // 5 would fall below the usual lower limit of 10, but without page information there is no
    // limit to compare it with.
    bare.amountEdited(QStringLiteral("5"));
    EXPECT_TRUE(bare.withdrawEnabled());
}

} // namespace
