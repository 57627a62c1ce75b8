#pragma once

#include <QString>
#include <QStringView>

// Prices and times travel as decimal texts; the chart reads them as numbers only where it computes or draws.
namespace ChartNumber {
// The leading decimal number of the text (blanks before it are skipped); 0 when the text starts with none.
double scan(QStringView text);
// The same, also telling whether the text is a plain decimal ("1.08000", "0", "12.5": no sign, blanks, exponent or
// extra zeros in front, at most 15 digits) that QString::number(value, 'f', decimals) writes again exactly; then
// decimals is its count of decimals, else -1.
double scan(QStringView text, int *plainDecimals);
// Seconds as the shortest decimal text of the double, with ".0" when whole (1700000000 -> "1700000000.0").
QString secondsText(double seconds);
// The same value as it reads through a 32-bit float, widened back for the arithmetic.
inline double scan32(QStringView text)
{
    return static_cast<double>(static_cast<float>(scan(text)));
}
} // namespace ChartNumber
