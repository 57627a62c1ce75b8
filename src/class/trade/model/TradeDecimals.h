#pragma once

#include <QString>

namespace TradeDecimals {
// A text that reads as a real number, printed with six decimals and written back in its shortest exact form
// (1.0850000 -> 1.085, 0.0000001 -> 0); any other text stays.
void normalize(QString &text);
// limitLevel ticks as a price difference, unrounded.
QString limitLevelPrice(int limitLevel, const QString &tickSize);
} // namespace TradeDecimals

#include "extension/Decimal.h"

namespace TradeDecimals {
// The decimal arithmetic's reading of a text: empty or containing "null" is 0, a text that is no number is NaN.
inline Decimal value(const QString &text)
{
    if (text.isEmpty() || text.contains(QLatin1String("null")))
        return Decimal();
    return Decimal::fromString(text);
}
} // namespace TradeDecimals
