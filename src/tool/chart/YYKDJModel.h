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

    // Fills this indicator for the bars from position `from` on; earlier bars must already hold their values, so
    // from = last index recomputes only the newest bar.
    static void calKDJWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from = 0);
};
