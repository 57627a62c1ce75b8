#pragma once

#include <QStringList>

class YYKlineRootModel;

// MACD (12, 26, 9): DIFF, its signal average DEA and the histogram.
struct YYMACDModel
{
    double DIFF = 0;
    double DEA = 0;
    double MACD = 0;

    // The running averages behind DIFF after a bar; the series keeps them for its newest bars only.
    struct State
    {
        double shortEma = 0;
        double longEma = 0;
    };

    static double emaWithLastEma(double lastEma, double close, int n);
    static double deaWithLasDea(double lastDea, double curDiff, int day);

    // The parameters read once; `step` appends bar i's values, computed from the bars before it, so a series can
    // run every indicator in one pass over its bars.
    struct Plan
    {
        bool run = false;
        int shortPeriod = 0;
        int longPeriod = 0;
        int signal = 0;
    };
    static Plan plan(const QStringList &params);
    static void step(YYKlineRootModel &series, qsizetype i, const Plan &plan);

    // Fills this indicator for the bars from position `from` on (or from the first bar without values); earlier
    // bars keep theirs, so from = last index recomputes only the newest bar.
    static void calMACDWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from = 0);
};
