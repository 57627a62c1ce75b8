#pragma once

#include <QStringList>

#include <span>

class YYKlineModel;

// Stochastic K, D, J and the raw stochastic value (9, 3, 3).
struct YYKDJModel
{
    double K = 0;
    double D = 0;
    double J = 0;
    double RSV = 0;

    // The parameters read once; `step` fills bar i from the bars before it, so a series can run every indicator
    // in one pass over its bars.
    struct Plan
    {
        bool run = false;
        int n = 0;
        double m1 = 0;
        double m2 = 0;
    };
    static Plan plan(const QStringList &params);
    static void step(std::span<YYKlineModel> models, qsizetype i, const Plan &plan);

    // Fills this indicator for the bars from position `from` on; earlier bars must already hold their values, so
    // from = last index recomputes only the newest bar.
    static void calKDJWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from = 0);
};
