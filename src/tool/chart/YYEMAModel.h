#pragma once

#include <QStringList>

#include <span>

class YYKlineModel;

// Exponential averages of the close (7, 30 bars).
struct YYEMAModel
{
    double EMA1 = 0;
    double EMA2 = 0;

    static double emaWithLastEma(double lastEma, double close, int n);

    // The parameters read once; `step` fills bar i from the bars before it, so a series can run every indicator
    // in one pass over its bars.
    struct Plan
    {
        bool run = false;
        bool present[2] = {false, false};
    };
    static Plan plan(const QStringList &params);
    static void step(std::span<YYKlineModel> models, qsizetype i, const Plan &plan);

    // Fills this indicator for the bars from position `from` on; earlier bars must already hold their values, so
    // from = last index recomputes only the newest bar.
    static void calEmaWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from = 0);
};
