#pragma once

#include <QStringList>

#include <span>

class YYKlineModel;

// MACD (12, 26, 9): DIFF, its signal average DEA and the histogram.
struct YYMACDModel
{
    double DIFF = 0;
    double DEA = 0;
    double MACD = 0;
    // Running averages behind DIFF, kept so the newest bar can be recomputed alone.
    double shortEma = 0;
    double longEma = 0;

    static double emaWithLastEma(double lastEma, double close, int n);
    static double deaWithLasDea(double lastDea, double curDiff, int day);

    // The parameters read once; `step` fills bar i from the bars before it, so a series can run every indicator
    // in one pass over its bars.
    struct Plan
    {
        bool run = false;
        int shortPeriod = 0;
        int longPeriod = 0;
        int signal = 0;
    };
    static Plan plan(const QStringList &params);
    static void step(std::span<YYKlineModel> models, qsizetype i, const Plan &plan);

    // Fills this indicator for the bars from position `from` on; earlier bars must already hold their values, so
    // from = last index recomputes only the newest bar.
    static void calMACDWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from = 0);
};
