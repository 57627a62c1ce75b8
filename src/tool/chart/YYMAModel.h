#pragma once

#include <QStringList>

class YYKlineRootModel;

// Moving averages of the close (10, 30, 60 bars).
struct YYMAModel
{
    double MA1 = 0;
    double MA2 = 0;
    double MA3 = 0;

    // The parameters read once; `step` appends bar i's values, computed from the bars before it, so a series can
    // run every indicator in one pass over its bars.
    struct Plan
    {
        bool run = false;
        bool present[3] = {false, false, false};
        int lengths[3] = {10, 30, 60};
        double divisors[3] = {10, 30, 60};
    };
    static Plan plan(const QStringList &params);
    static void step(YYKlineRootModel &series, qsizetype i, const Plan &plan);

    // Fills this indicator for the bars from position `from` on (or from the first bar without values); earlier
    // bars keep theirs, so from = last index recomputes only the newest bar.
    static void calMAWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from = 0);
};
