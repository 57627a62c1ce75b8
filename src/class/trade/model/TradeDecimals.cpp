/*
 * Normalises number texts in place and turns a tick count into a price distance.
 */
#include "TradeDecimals.h"

#include "extension/DecimalText.h"

namespace TradeDecimals {

void normalize(QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return;
    // Printing six decimals first keeps the double's binary error out of the exact value.
    if (const auto exact = Decimal::parse(QString::number(value, 'f', 6)))
        text = exact->toString();
}

QString limitLevelPrice(int limitLevel, const QString &tickSize)
{
    return decimalCalculate(QString::number(limitLevel), DecimalOperation::multiply, tickSize);
}

} // namespace TradeDecimals
