#pragma once

#include <QStringList>

#include <span>

class YYKlineModel;

// Williams %R over 6 and 10 bars (0 at the window's high, 100 at its low).
struct YYWRModel
{
    double WR1 = 0;
    double WR2 = 0;

    // The parameters read once; `step` fills bar i from the bars before it, so a series can run every indicator
    // in one pass over its bars.
    struct Plan
    {
        bool run = false;
        bool has6 = false;
        bool has10 = false;
    };
    static Plan plan(const QStringList &params);
    static void step(std::span<YYKlineModel> models, qsizetype i, const Plan &plan);

    // Fills this indicator for the bars from position `from` on; earlier bars must already hold their values, so
    // from = last index recomputes only the newest bar.
    static void calWRWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from = 0);
};
