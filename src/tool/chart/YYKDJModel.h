#pragma once

#include <QStringList>

class YYKlineRootModel;

// Stochastic K, D, J and the raw stochastic value (9, 3, 3).
struct YYKDJModel
{
    double K = 0;
    double D = 0;
    double J = 0;
    double RSV = 0;

    // The parameters read once; `step` appends bar i's values, computed from the bars before it, so a series can
    // run every indicator in one pass over its bars.
    struct Plan
    {
        bool run = false;
        int n = 0;
        double m1 = 0;
        double m2 = 0;
    };
    static Plan plan(const QStringList &params);
    static void step(YYKlineRootModel &series, qsizetype i, const Plan &plan);

    // Fills this indicator for the bars from position `from` on (or from the first bar without values); earlier
    // bars keep theirs, so from = last index recomputes only the newest bar.
    static void calKDJWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from = 0);
};
