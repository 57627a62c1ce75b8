/*
 * Computes a withdrawal fee in decimal texts, testing for no amount first, then for a free
 * channel, then applying the rate, fixed part and minimum.
 */
#include "WithdrawalFeeInfoModel.h"

#include "extension/DecimalText.h"

QString WithdrawalFeeInfoModel::feeFor(const QString &amount) const
{
    if (amount.isEmpty())
        return QStringLiteral("--");
    const auto value = Decimal::parse(amount);
    if (!value || value->isZero())
        return QStringLiteral("--");
    if (freeOfCharge)
        return QStringLiteral("0");
    // With feeRate 1.5, fee 2 and amount 100, the rate is 0.015, the proportional part 1.5 and the
    // total 3.5; a minFee of 5 then wins.
    const QString rate = decimalCalculate(feeRate, DecimalOperation::multiply, QStringLiteral("0.01"));
    const QString proportional = decimalCalculate(amount, DecimalOperation::multiply, rate);
    const QString total = decimalCalculate(proportional, DecimalOperation::add, fee);
    const auto totalValue = Decimal::parse(total);
    const auto minimum = Decimal::parse(minFee);
    if (totalValue && minimum && *totalValue < *minimum)
        return minFee;
    return total;
}
