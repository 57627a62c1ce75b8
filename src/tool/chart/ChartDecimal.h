#pragma once

#include <QString>

// Exact decimal arithmetic for the chart's price texts.
namespace ChartDecimal {
// left - right rounded to `scale` decimals, halves away from zero, as plain text without trailing zeros.
// Empty texts and texts holding "null" count as 0.
QString subtract(const QString &left, const QString &right, int scale);
} // namespace ChartDecimal
