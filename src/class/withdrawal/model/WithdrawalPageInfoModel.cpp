/*
 * Works out how much cash bonus a withdrawal costs and whether it costs any, from the risk amount
 * and loss factor of the page information.
 */
#include "WithdrawalPageInfoModel.h"

#include "extension/DecimalText.h"

QString WithdrawalPageInfoModel::bonusLossAmount(const QString &amount) const
{
    const QString product =
        decimalCalculate(amount, DecimalOperation::multiply, bonusLossFactor, 2, false, Decimal::RoundingMode::Plain);
    // Floating-point comparison on purpose: the server's texts are compared as numbers, a non-number reads 0.
    bool ok = false;
    double p = product.toDouble(&ok);
    if (!ok)
        p = 0;
    double risk = riskAmount.toDouble(&ok);
    if (!ok)
        risk = 0;
    // With factor 0.5 and riskAmount 80, an amount of 100 loses 50, while 200 would give 100 and
    // is capped at 80.
    return p < risk ? product : riskAmount;
}

bool WithdrawalPageInfoModel::losesBonus() const
{
    const auto risk = Decimal::parse(riskAmount);
    const auto factor = Decimal::parse(bonusLossFactor);
    // A missing or non-numeric text fails to parse and counts as no loss.
    return risk && factor && *risk > Decimal(0) && *factor > Decimal(0);
}
