#pragma once

#include <QStringList>

class YYKlineRootModel;

// Relative strength over 6, 12 and 24 bars.
struct YYRSIModel
{
    double RSI1 = 0;
    double RSI2 = 0;
    double RSI3 = 0;

    // The running rise and move averages per parameter after a bar; the series keeps them for its newest bars
    // only.
    struct State
    {
        double lastSm[3] = {0, 0, 0};
        double lastSa[3] = {0, 0, 0};
    };

    // The parameters read once; `step` appends bar i's values, computed from the bars before it, so a series can
    // run every indicator in one pass over its bars.
    struct Plan
    {
        bool run = false;
        bool present[3] = {false, false, false};
    };
    static Plan plan(const QStringList &params);
    static void step(YYKlineRootModel &series, qsizetype i, const Plan &plan);

    // Fills this indicator for the bars from position `from` on (or from the first bar without values); earlier
    // bars keep theirs, so from = last index recomputes only the newest bar.
    static void calRSIWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from = 0);
};
