/*
 * Hands the line painter base the K, D and J values of a bar and the matching legend text. The
 * private constructor leaves shared() as the way to the single instance.
 */
#pragma once

#include "YYLineIndicatorPainter.h"
#include "tool/chart/YYKlineType.h"

// K, D and J in the lower area.
class YYKDJPainter final : public YYLineIndicatorPainter
{
public:
    static const YYKDJPainter &shared()
    {
        static const YYKDJPainter painter;
        return painter;
    }
    qint64 indicatorType() const override { return qint64(YYKlineType::KDJ); }
    YYLegendText getText(const YYKlineRootModel &series, qsizetype i) const override { return series.V_KDJ(i); }

protected:
    Values values(const YYKlineSlice &models, size_t j) const override
    {
        const YYKDJModel m = models.KDJ(j);
        return {m.K, m.D, m.J};
    }

private:
    // The 3 matches the number of values that values() fills in.
    YYKDJPainter()
        : YYLineIndicatorPainter(3)
    {}
};
