/*
 * Runs the next-step decision over a table of login states and bonus figures. Each row builds its
 * figures through one helper, and the loop then checks either that no step came back or that its
 * type, texts and link are the expected ones. The rows walk the rules in order: login, voucher,
 * first deposit, identity check, promotion.
 */
#include "class/invite/model/IntroducerModel.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// Fixes the two amounts the texts quote, 500 for the first deposit and 20 for the identity check,
// which is where "$500Bonus" and "$20 Bonus" below come from. Promotion amounts stay empty unless
// a case gives them.
BonusInfoModel figures(const QString &voucher, bool deposited, bool kyc, const QString &promoMax = {},
                       const QString &promoLeft = {})
{
    BonusInfoModel b;
    b.registerVoucherBonus = voucher;
    b.finishFirstDeposit = deposited;
    b.firstDepositMaxCashBonus = "500";
    b.kyc = kyc;
    b.kycCashBonus = "20";
    b.limitedTimeDepositMaxCashBonus = promoMax;
    b.limitedTimeDepositLeftCashBonus = promoLeft;
    return b;
}

} // namespace

// Every branch of the next-step decision, the first rule that matches winning.
TEST(IntroducerDecisionTest, TheOneStepThatApplies)
{
    struct Case
    {
        const char *label;
        bool loggedIn;
        std::optional<BonusInfoModel> bonus;
        IntroducerType type; // none: no step
        // Rows that stop early leave the remaining texts empty, and those empty values are
        // compared too. Only the voucher row expects a plain text.
        QString content, button, link, themed, plain;
    };
    // To reach a later rule a row must fail the earlier ones, so the promotion rows are logged in,
    // without a voucher, deposited and verified. A voucher of "0" counts as no voucher. The
    // promotion needs both amounts: 100 with 20 left gives a step, while 100 with 0 left, or 20
    // left without a maximum, gives none.
    const std::vector<Case> cases{
        {"no figures logged out", false, std::nullopt, IntroducerType::none},
        {"no figures logged in", true, std::nullopt, IntroducerType::none},
        {"logged out, whatever the figures", false, figures("", true, true), IntroducerType::login,
         "Register receive $Profit Coupon", "Register", IntroducerDecision::registerLink, "$Profit Coupon"},
        {"logged out with a voucher", false, figures("100", false, false), IntroducerType::login,
         "Register receive $100Profit Coupon", "Register", IntroducerDecision::registerLink, "$100Profit Coupon"},
        {"voucher offered", true, figures("10", false, false), IntroducerType::voucher, "$10Profit Coupon", "use",
         IntroducerDecision::voucherLink, "$10Profit Coupon", "Profit Coupon"},
        {"voucher of 0 goes on to the deposit", true, figures("0", false, false), IntroducerType::first_deposit,
         "Up to $500Bonus for the first deposit", "Deposit", IntroducerDecision::rechargeLink, "$500Bonus"},
        {"no voucher goes on to the deposit", true, figures("", false, true), IntroducerType::first_deposit,
         "Up to $500Bonus for the first deposit", "Deposit", IntroducerDecision::rechargeLink, "$500Bonus"},
        {"deposited, not verified", true, figures("", true, false), IntroducerType::kyc,
         "Instantly receive $20 Bonus upon KYC verification", "Verification", "", "$20 Bonus"},
        {"promotion with nothing left", true, figures("", true, true, "100", "0"), IntroducerType::none},
        {"promotion open", true, figures("", true, true, "100", "20"), IntroducerType::activity_deposit,
         "Limited-time deposit promotion reward", "Deposit", IntroducerDecision::rechargeLink},
        {"promotion without a maximum", true, figures("", true, true, "", "20"), IntroducerType::none},
        {"everything done", true, figures("", true, true), IntroducerType::none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<IntroducerModel> step = IntroducerDecision::decide(c.loggedIn, c.bonus);
        // The type none is only the table's marker: decide answers with an empty optional, so the
        // loop must move on before the step is read.
        if (c.type == IntroducerType::none) {
            EXPECT_FALSE(step);
            continue;
        }
        ASSERT_TRUE(step);
        EXPECT_EQ(step->type, c.type);
        EXPECT_EQ(step->content, c.content);
        EXPECT_EQ(step->buttonTitle, c.button);
        EXPECT_EQ(step->link, c.link);
        // A step is attributed exactly when it has a part to highlight; the promotion's sentence
        // has none.
        EXPECT_EQ(step->attributed, !c.themed.isEmpty());
        EXPECT_EQ(step->themed, c.themed);
        EXPECT_EQ(step->plain, c.plain);
    }
}
