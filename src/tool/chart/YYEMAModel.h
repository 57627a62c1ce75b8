#pragma once

#include <QStringList>

class YYKlineRootModel;

// Exponential averages of the close (7, 30 bars).
struct YYEMAModel
{
    double EMA1 = 0;
    double EMA2 = 0;

    static double emaWithLastEma(double lastEma, double close, int n);

    // The parameters read once; `step` appends bar i's values, computed from the bars before it, so a series can
    // run every indicator in one pass over its bars.
    struct Plan
    {
        bool run = false;
        bool present[2] = {false, false};
    };
    static Plan plan(const QStringList &params);
    static void step(YYKlineRootModel &series, qsizetype i, const Plan &plan);

    // Fills this indicator for the bars from position `from` on (or from the first bar without values); earlier
    // bars keep theirs, so from = last index recomputes only the newest bar.
    static void calEmaWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from = 0);
};
