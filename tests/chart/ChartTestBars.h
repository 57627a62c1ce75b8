#pragma once

#include "tool/chart/YYKlineRootModel.h"

#include <QList>
#include <QStringList>

#include <random>

// Engine rows for tests: closes only (open = close, high = low = close), or full bars.
namespace ChartTestBars {

inline QStringList row(double open, double close, double high, double low, double seconds = 1700000000)
{
    return {QString::number(open, 'g', 17),
            QString::number(close, 'g', 17),
            QString::number(high, 'g', 17),
            QString::number(low, 'g', 17),
            QStringLiteral("0"),
            QString::number(seconds, 'f', 1),
            QStringLiteral("HH:mm")};
}

inline QList<QStringList> closes(std::initializer_list<double> values)
{
    QList<QStringList> rows;
    for (double c : values)
        rows.append(row(c, c, c, c));
    return rows;
}

inline YYKlineRootModel build(const QList<QStringList> &rows)
{
    return YYKlineRootModel::objectWithArray(rows, YYKlineBarGeometry{});
}

// A random walk of n bars, the same for the same seed.
inline QList<QStringList> randomWalk(int n, unsigned seed = 7)
{
    std::mt19937 engine(seed);
    std::normal_distribution<double> step(0, 0.002);
    std::uniform_real_distribution<double> spread(0, 0.003);
    QList<QStringList> rows;
    double price = 1.1;
    for (int i = 0; i < n; ++i) {
        const double open = price;
        price += step(engine);
        const double close = price;
        const double high = std::max(open, close) + spread(engine);
        const double low = std::min(open, close) - spread(engine);
        rows.append(row(open, close, high, low, 1700000000.0 + 60.0 * i));
    }
    return rows;
}

} // namespace ChartTestBars
