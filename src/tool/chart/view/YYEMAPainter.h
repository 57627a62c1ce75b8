/*
 * Hands the line painter base the two EMA values of a bar and the matching legend text, through
 * one shared instance.
 */
#pragma once

#include "YYLineIndicatorPainter.h"
#include "tool/chart/YYKlineType.h"

// EMA7 and EMA30 on the price scale.
class YYEMAPainter final : public YYLineIndicatorPainter
{
public:
    static const YYEMAPainter &shared()
    {
        static const YYEMAPainter painter;
        return painter;
    }
    qint64 indicatorType() const override { return qint64(YYKlineType::EMA); }
    YYLegendText getText(const YYKlineRootModel &series, qsizetype i) const override { return series.V_EMA(i); }

protected:
    Values values(const YYKlineSlice &models, size_t j) const override
    {
        const YYEMAModel m = models.EMA(j);
        // The third place is a filler: the constructor gives the base 2 lines, not 3.
        return {m.EMA1, m.EMA2, 0};
    }

private:
    YYEMAPainter()
        : YYLineIndicatorPainter(2)
    {}
};
