#pragma once

#include <QStringList>

#include <span>

class YYKlineModel;

// Bollinger bands (20 bars, 2 deviations).
struct YYBOLLModel
{
    double UP = 0;
    double MID = 0;
    double LOW = 0;

    // Fills this indicator for the bars from position `from` on; earlier bars must already hold their values, so
    // from = last index recomputes only the newest bar.
    static void calBOLLWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from = 0);
};
