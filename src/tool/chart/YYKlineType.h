#pragma once

#include <QStringList>

// Indicator codes of the chart engine, each with its constant parameter list.
enum class YYKlineType : qint64 {
    MA = 100,
    EMA = 101,
    BOLL = 102,
    MACD = 104,
    KDJ = 105,
    RSI = 106,
    WR = 107,
};

namespace YYKlineTypes {
// The parameter texts of a code; empty for a code that selects nothing.
QStringList params(qint64 code);
} // namespace YYKlineTypes
