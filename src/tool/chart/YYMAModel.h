#pragma once

#include <QStringList>

#include <span>

class YYKlineModel;

// Moving averages of the close (10, 30, 60 bars).
struct YYMAModel
{
    double MA1 = 0;
    double MA2 = 0;
    double MA3 = 0;

    // Fills this indicator for the bars from position `from` on; earlier bars must already hold their values, so
    // from = last index recomputes only the newest bar.
    static void calMAWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from = 0);
};
