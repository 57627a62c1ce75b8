#pragma once

#include <QString>
#include <QStringView>

// Prices and times travel as decimal texts; the chart reads them as numbers only where it computes or draws.
namespace ChartNumber {
// The leading decimal number of the text (blanks before it are skipped); 0 when the text starts with none.
double scan(QStringView text);
// Seconds as the shortest decimal text of the double, with ".0" when whole (1700000000 -> "1700000000.0").
QString secondsText(double seconds);
// The same value as it reads through a 32-bit float, widened back for the arithmetic.
inline double scan32(QStringView text)
{
    return static_cast<double>(static_cast<float>(scan(text)));
}
} // namespace ChartNumber
