/*
 * Feeds the three moving averages of a bar to the line painter it inherits from, which does the
 * ranging and drawing.
 */
#pragma once

#include "YYLineIndicatorPainter.h"
#include "tool/chart/YYKlineType.h"

// MA10, MA30 and MA60 on the price scale.
class YYMAPainter final : public YYLineIndicatorPainter
{
public:
    static const YYMAPainter &shared()
    {
        static const YYMAPainter painter;
        return painter;
    }
    qint64 indicatorType() const override { return qint64(YYKlineType::MA); }
    YYLegendText getText(const YYKlineRootModel &series, qsizetype i) const override { return series.V_MA(i); }

protected:
    Values values(const YYKlineSlice &models, size_t j) const override
    {
        const YYMAModel m = models.MA(j);
        return {m.MA1, m.MA2, m.MA3};
    }

private:
    // The count matches the three entries values() fills; a smaller one would leave the last
    // averages undrawn.
    YYMAPainter()
        : YYLineIndicatorPainter(3)
    {}
};
