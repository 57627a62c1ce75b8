#pragma once

#include "YYKlineBarGeometry.h"
#include "YYKlineModel.h"

#include <QList>
#include <QStringList>

#include <vector>

// The bar series of one chart, oldest first; `index` of each bar equals its position.
class YYKlineRootModel
{
public:
    std::vector<YYKlineModel> models;

    // Rows (open, close, high, low, volume, seconds, date format) -> a series with every indicator computed and
    // the time labels marked for the given bar geometry.
    static YYKlineRootModel objectWithArray(const QList<QStringList> &rows, const YYKlineBarGeometry &geometry);

    // Runs one indicator code over the bars from `from` on (0: the whole series). Unknown codes do nothing.
    void calculateIndicators(qint64 code, qsizetype from = 0);
    void calculateAllIndicators(qsizetype from = 0);
    // Marks every step-th bar (by the geometry's width and gap) for a time label.
    void calculateNeedDrawTimeModel(const YYKlineBarGeometry &geometry);

    // Live updates of the newest bar: only that bar's indicators and time mark are recomputed.
    void replaceLastBar(const QStringList &row, const YYKlineBarGeometry &geometry);
    void appendBar(const QStringList &row, const YYKlineBarGeometry &geometry);

    qsizetype size() const { return qsizetype(models.size()); }
    bool isEmpty() const { return models.empty(); }

private:
    void markDrawTime(qsizetype i, long long step);
};
