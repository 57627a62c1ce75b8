#pragma once

#include <QString>
#include <QStringView>

// Prices and times travel as decimal texts; the chart reads them as numbers only where it computes or draws.
namespace ChartNumber {
// The leading decimal number of the text (blanks before it are skipped); 0 when the text starts with none.
double scan(QStringView text);
// The same, also telling whether the text is a plain decimal ("1.08000", "0", "12.5": no sign, blanks, exponent or
// extra zeros in front, at most 15 digits) that QString::number(value, 'f', decimals) writes again exactly; then
// decimals is its count of decimals, else -1. With units, a plain decimal also gives its digits as an integer
// (the value scaled by 10^decimals).
double scan(QStringView text, int *plainDecimals, qint64 *units = nullptr);
// 10^decimals for 0 ... 22, exact as doubles: units / powerOfTen(decimals) is the value scan reads.
inline double powerOfTen(int decimals)
{
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return kPowers[decimals];
}
// A plain decimal written again from its scaled integer: units 108123 with 5 decimals -> "1.08123".
QString unitsText(qint64 units, int decimals);
// Seconds as the shortest decimal text of the double, with ".0" when whole (1700000000 -> "1700000000.0").
QString secondsText(double seconds);
// A value as it reads through a 32-bit float, widened back for the arithmetic.
inline double through32(double value)
{
    return static_cast<double>(static_cast<float>(value));
}
inline double scan32(QStringView text)
{
    return through32(scan(text));
}
} // namespace ChartNumber
