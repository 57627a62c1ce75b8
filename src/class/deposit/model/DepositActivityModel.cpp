/*
 * Turns a transfer offer and a past deposit into display texts and a yes-or-no answer, counting a
 * number text that cannot be read as not above zero.
 */
#include "DepositActivityModel.h"

#include "class/deposit/model/DepositAmounts.h"
#include "extension/DecimalText.h"
#include "extension/TimeAgo.h"
#include "extension/TradeComputations.h"
#include "platform/Localization.h"

namespace {
bool aboveZero(const QString &text)
{
    if (text.isEmpty())
        return false;
    const auto value = Decimal::parse(text);
    return value && !value->isNaN() && *value > Decimal();
}

QString bonusText(const QString &amount)
{
    return prefixedAmount(amount, QStringLiteral("$")) + u' ' + localized(QStringLiteral("Ranking_Bonus"));
}
} // namespace

bool TransferInfoModel::hasNoLoss() const
{
    return !aboveZero(cashBonus) || !aboveZero(nextTime);
}

QString TransferInfoModel::transferTip() const
{
    // A loss above zero selects the wording with three arguments. Their order must match the slots
    // of the localized format, and the second is a fixed text, not nextTime.
    if (aboveZero(lossMoney)) {
        return DepositAmounts::fillFormat(localized(QStringLiteral("Mine_Transfer")),
                                          {bonusText(cashBonus), QStringLiteral("0000:00:00"), bonusText(lossMoney)});
    }
    return DepositAmounts::fillFormat(localized(QStringLiteral("Deposit_Transfer")), {bonusText(cashBonus)});
}

QString FirstDepositRecordModel::recordText() const
{
    // Dividing by 1000 gives seconds, so 90000 becomes 90; a text that is no number converts to 0.
    const double seconds = orderTime.toDouble() / 1000.0;
    return name + u' ' + timeAgoText(seconds) + u' ' + localized(QStringLiteral("First_Deposit_Deposited")) + u' ' +
           formatAmountAsCurrency(money, QStringLiteral("--"), QStringLiteral("$"));
}
