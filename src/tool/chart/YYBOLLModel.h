#pragma once

#include <QStringList>

class YYKlineRootModel;

// Bollinger bands (20 bars, 2 deviations).
struct YYBOLLModel
{
    double UP = 0;
    double MID = 0;
    double LOW = 0;

    // The parameters read once; `step` appends bar i's values, computed from the bars before it, so a series can
    // run every indicator in one pass over its bars.
    struct Plan
    {
        bool run = false;
        int n = 0;
        int k = 0;
    };
    static Plan plan(const QStringList &params);
    static void step(YYKlineRootModel &series, qsizetype i, const Plan &plan);

    // Fills this indicator for the bars from position `from` on (or from the first bar without values); earlier
    // bars keep theirs, so from = last index recomputes only the newest bar.
    static void calBOLLWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from = 0);
};
