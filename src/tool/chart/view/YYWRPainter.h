/*
 * Feeds the base line painter two values for an index, WR1 and WR2, and the legend text to match,
 * through one shared instance.
 */
#pragma once

#include "YYLineIndicatorPainter.h"
#include "tool/chart/YYKlineType.h"

// WR6 and WR10 in the lower area.
class YYWRPainter final : public YYLineIndicatorPainter
{
public:
    static const YYWRPainter &shared()
    {
        static const YYWRPainter painter;
        return painter;
    }
    qint64 indicatorType() const override { return qint64(YYKlineType::WR); }
    YYLegendText getText(const YYKlineRootModel &series, qsizetype i) const override { return series.V_WR(i); }

protected:
    Values values(const YYKlineSlice &models, size_t j) const override
    {
        const YYWRModel m = models.WR(j);
        // WR has two numbers, so the third slot is filled with 0.
        return {m.WR1, m.WR2, 0};
    }

private:
    YYWRPainter()
        : YYLineIndicatorPainter(2)
    {}
};
