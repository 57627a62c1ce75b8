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

// The reading of a text, taken again only when the text differs from the one read last: the prices, amounts and
// rates of a position are parsed once, not on every quote.
class Reading
{
public:
    const Decimal &of(const QString &text) const
    {
        if (!m_taken || text != m_text)
            keep(text, value(text));
        return m_value;
    }
    // A reading made elsewhere (a quote's price read once for all its positions); it must be value(text).
    void keep(const QString &text, const Decimal &reading) const
    {
        m_text = text;
        m_value = reading;
        m_taken = true;
    }

private:
    mutable QString m_text;
    mutable Decimal m_value;
    mutable bool m_taken = false;
};
} // namespace TradeDecimals
