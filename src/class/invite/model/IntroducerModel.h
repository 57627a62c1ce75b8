#pragma once

#include "class/reward/model/BonusInfoModel.h"

#include <QString>

#include <functional>
#include <optional>

// The kind of the one next step of the welcome journey.
enum class IntroducerType { none, voucher, first_deposit, kyc, activity_deposit, login };

// The next step: the sentence shown, its button and what the button does. A step with a highlight shows the
// sentence as attributed text: the first occurrence of `themed` in the theme colour, and within it (the voucher
// step) the first occurrence of `plain` back in the text colour.
struct IntroducerModel
{
    IntroducerType type = IntroducerType::none;
    QString title;
    QString content;
    QString buttonTitle;
    // The app link the button opens ("" for the identity step, which opens the identity verification).
    QString link;
    std::function<void()> block;
    bool attributed = false;
    QString themed;
    QString plain;
};

namespace IntroducerDecision {

// The app links of the steps.
inline const QString registerLink = QStringLiteral("tallyvane://qmz/app/login/register");
inline const QString voucherLink = QStringLiteral("tallyvane://qmz/voucher/trade");
inline const QString rechargeLink = QStringLiteral("tallyvane://qmz/account/recharge");

// The step that applies for the login state and the welcome-bonus figures; none without figures or when every
// step is done. The block is left for the manager to set.
std::optional<IntroducerModel> decide(bool loggedIn, const std::optional<BonusInfoModel> &bonus);

} // namespace IntroducerDecision
