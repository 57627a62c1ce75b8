#pragma once

#include <QStringList>

class YYKlineRootModel;

// Williams %R over 6 and 10 bars (0 at the window's high, 100 at its low).
struct YYWRModel
{
    double WR1 = 0;
    double WR2 = 0;

    // The parameters read once; `step` appends bar i's values, computed from the bars before it, so a series can
    // run every indicator in one pass over its bars.
    struct Plan
    {
        bool run = false;
        bool has6 = false;
        bool has10 = false;
    };
    static Plan plan(const QStringList &params);
    static void step(YYKlineRootModel &series, qsizetype i, const Plan &plan);

    // Fills this indicator for the bars from position `from` on (or from the first bar without values); earlier
    // bars keep theirs, so from = last index recomputes only the newest bar.
    static void calWRWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from = 0);
};
