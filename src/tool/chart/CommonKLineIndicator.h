#pragma once

#include <QStringList>

#include <optional>

// A technical indicator of the chart, with its raw value ("MA" ... "WR").
enum class CommonKLineIndicator { MA, EMA, BOLL, MACD, KDJ, RSI, WR };

namespace CommonKLineIndicators {
QString rawValue(CommonKLineIndicator indicator);
// Exact, case-sensitive match of a raw value; anything else names no indicator.
std::optional<CommonKLineIndicator> fromRawValue(const QString &text);
QStringList mainIndicatorTitles();
QStringList otherIndicatorTitles();
bool isMain(CommonKLineIndicator indicator);
} // namespace CommonKLineIndicators
