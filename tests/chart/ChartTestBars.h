/*
 * Builds chart input for tests, as the text rows the engine reads or as the decoded history bars
 * that match them. Rows come from row(), directly or through closes() and randomWalk(); build()
 * turns them into a series, and historyOf() converts them for the setBars route. indicatorValues()
 * flattens one bar's results so that two series can be compared value by value.
 */
#pragma once

#include "tool/chart/KLineDataModel.h"
#include "tool/chart/YYKlineRootModel.h"

#include <QList>
#include <QStringList>

#include <array>
#include <random>

// Engine rows for tests: closes only (open = close, high = low = close), or full bars.
namespace ChartTestBars {

// Seventeen significant digits bring a double back unchanged from text, so expected values can be
// worked out from the numbers passed in. Rows that leave out the time all share one.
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
    // The engine's sequence is fixed by the C++ standard but the distributions' output is not, so
    // compare series within a run instead of storing values from one.
    std::mt19937 engine(seed);
    std::normal_distribution<double> step(0, 0.002);
    std::uniform_real_distribution<double> spread(0, 0.003);
    QList<QStringList> rows;
    double price = 1.1;
    for (int i = 0; i < n; ++i) {
        // Each bar opens at the previous close, so the walk has no price gaps.
        const double open = price;
        price += step(engine);
        const double close = price;
        // The spread is never negative and goes outward, which keeps open and close between low
        // and high.
        const double high = std::max(open, close) + spread(engine);
        const double low = std::min(open, close) - spread(engine);
        rows.append(row(open, close, high, low, 1700000000.0 + 60.0 * i));
    }
    return rows;
}

// The same rows as the decoded history answer they stand for.
inline QList<KLineDataModel> historyOf(const QList<QStringList> &rows)
{
    QList<KLineDataModel> bars;
    // Rows hold open, close, high, low, while the model is filled as close, high, low, open.
    // Seconds become milliseconds.
    for (const QStringList &r : rows)
        bars.append(KLineDataModel{r[1], r[2], r[3], r[0], r[5].toDouble() * 1000});
    return bars;
}

// Every indicator value of bar i, in the order of kIndicatorValueNames.
inline constexpr const char *kIndicatorValueNames[] = {"MA1", "MA2",  "MA3",  "EMA1", "EMA2", "UP", "MID",
                                                       "LOW", "DIFF", "DEA",  "MACD", "K",    "D",  "J",
                                                       "RSV", "RSI1", "RSI2", "RSI3", "WR1",  "WR2"};
inline std::array<double, 20> indicatorValues(const YYKlineRootModel &s, size_t i)
{
    const YYMAModel ma = s.MA.at(i);
    const YYEMAModel ema = s.EMA.at(i);
    const YYBOLLModel boll = s.BOLL.at(i);
    const YYMACDModel macd = s.MACD.at(i);
    const YYKDJModel kdj = s.KDJ.at(i);
    const YYRSIModel rsi = s.RSI.at(i);
    const YYWRModel wr = s.WR.at(i);
    // This order has to match kIndicatorValueNames by hand, since failure messages look up the
    // name by position.
    return {ma.MA1,    ma.MA2, ma.MA3, ema.EMA1, ema.EMA2, boll.UP,  boll.MID, boll.LOW, macd.DIFF, macd.DEA,
            macd.MACD, kdj.K,  kdj.D,  kdj.J,    kdj.RSV,  rsi.RSI1, rsi.RSI2, rsi.RSI3, wr.WR1,    wr.WR2};
}

} // namespace ChartTestBars
