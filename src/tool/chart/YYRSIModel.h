#pragma once

#include <QStringList>

#include <span>

class YYKlineModel;

// Relative strength over 6, 12 and 24 bars.
struct YYRSIModel
{
    double RSI1 = 0;
    double RSI2 = 0;
    double RSI3 = 0;
    // Running rise and move averages per parameter, kept so the newest bar can be recomputed alone.
    double lastSm[3] = {0, 0, 0};
    double lastSa[3] = {0, 0, 0};

    // The parameters read once; `step` fills bar i from the bars before it, so a series can run every indicator
    // in one pass over its bars.
    struct Plan
    {
        bool run = false;
        bool present[3] = {false, false, false};
    };
    static Plan plan(const QStringList &params);
    static void step(std::span<YYKlineModel> models, qsizetype i, const Plan &plan);

    // Fills this indicator for the bars from position `from` on; earlier bars must already hold their values, so
    // from = last index recomputes only the newest bar.
    static void calRSIWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from = 0);
};
