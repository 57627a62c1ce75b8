/*
 * Chooses at most one welcome step by testing conditions in a fixed order and returning at the
 * first that applies. The small helpers fill in the localised texts and mark the part to
 * highlight; the button's action is not set here, only its link.
 */
#include "IntroducerModel.h"

#include "InviteTexts.h"
#include "platform/Localization.h"

namespace IntroducerDecision {

namespace {

IntroducerModel step(IntroducerType type, const QString &titleKey, const QString &content, const QString &buttonKey,
                     const QString &link)
{
    IntroducerModel m;
    m.type = type;
    m.title = localized(titleKey);
    m.content = content;
    m.buttonTitle = localized(buttonKey);
    m.link = link;
    return m;
}

// Puts the amount in place of every "%@" in the localised template.
QString filled(const QString &key, const QString &amountText)
{
    return localized(key).replace(QStringLiteral("%@"), amountText);
}

// A template step whose amount stands out in the theme colour.
IntroducerModel amountStep(IntroducerType type, const QString &titleKey, const QString &contentKey,
                           const QString &amountText, const QString &buttonKey, const QString &link)
{
    // The same amountText goes into the sentence and into themed, so a search for the highlight
    // finds exactly what was inserted.
    IntroducerModel m = step(type, titleKey, filled(contentKey, amountText), buttonKey, link);
    m.attributed = true;
    m.themed = amountText;
    return m;
}

} // namespace

// The order of the checks is the priority: login, voucher, first deposit, identity, limited-time
// deposit. Moving one changes what users see; a logged-in user with an unused voucher and no
// deposit, for example, is shown the voucher. Missing figures give no step, even for a logged-out
// user.
std::optional<IntroducerModel> decide(bool loggedIn, const std::optional<BonusInfoModel> &bonus)
{
    if (!bonus)
        return std::nullopt;
    const QString coupon = localized(QStringLiteral("Trading_Experience_Coupon"));
    const QString bonusWord = localized(QStringLiteral("Ranking_Bonus"));
    // With a bonus of "10" this reads "$10" followed directly by the coupon word; no space is
    // added between them.
    const QString voucherAmount = u'$' + bonus->registerVoucherBonus + coupon;
    if (!loggedIn)
        return amountStep(IntroducerType::login, QStringLiteral("To_Register"),
                          QStringLiteral("Zintra_Introducer_Register_Content"), voucherAmount,
                          QStringLiteral("Register"), registerLink);
    if (InviteTexts::isPositive(bonus->registerVoucherBonus)) {
        IntroducerModel m = step(IntroducerType::voucher, QStringLiteral("To_Register"), voucherAmount,
                                 QStringLiteral("Vouchers_Use"), voucherLink);
        // The sentence is the voucher text itself, so themed covers all of it and plain sets the
        // coupon word back, leaving only the amount in colour.
        m.attributed = true;
        m.themed = voucherAmount;
        m.plain = coupon;
        return m;
    }
    if (!bonus->finishFirstDeposit)
        return amountStep(IntroducerType::first_deposit, QStringLiteral("First_Deposit"),
                          QStringLiteral("Zintra_Introducer_First_Deposit_Content"),
                          u'$' + bonus->firstDepositMaxCashBonus + bonusWord, QStringLiteral("Capital_Deposit"),
                          rechargeLink);
    if (!bonus->kyc)
        return amountStep(IntroducerType::kyc, QStringLiteral("To_Register"),
                          QStringLiteral("Zintra_Introducer_Kyc_Content"),
                          u'$' + bonus->kycCashBonus + u' ' + bonusWord, QStringLiteral("Home_Authorization"), {});
    // Needs both a maximum and a remaining amount above zero, so the step disappears once the
    // remaining bonus is used up. Its sentence has no highlight.
    if (InviteTexts::isPositive(bonus->limitedTimeDepositMaxCashBonus) &&
        InviteTexts::isPositive(bonus->limitedTimeDepositLeftCashBonus))
        return step(IntroducerType::activity_deposit, QStringLiteral("Capital_Deposit"),
                    localized(QStringLiteral("Zintra_Introducer_Deposit_Activity_Content")),
                    QStringLiteral("Capital_Deposit"), rechargeLink);
    return std::nullopt;
}

} // namespace IntroducerDecision
