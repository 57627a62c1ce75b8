/*
 * Feeds the three RSI values of a bar to the inherited line painter, whose range follows the slice
 * and not a fixed scale.
 */
#pragma once

#include "YYLineIndicatorPainter.h"
#include "tool/chart/YYKlineType.h"

// RSI6, RSI12 and RSI24 in the lower area.
class YYRSIPainter final : public YYLineIndicatorPainter
{
public:
    static const YYRSIPainter &shared()
    {
        static const YYRSIPainter painter;
        return painter;
    }
    qint64 indicatorType() const override { return qint64(YYKlineType::RSI); }
    YYLegendText getText(const YYKlineRootModel &series, qsizetype i) const override { return series.V_RSI(i); }

protected:
    Values values(const YYKlineSlice &models, size_t j) const override
    {
        const YYRSIModel m = models.RSI(j);
        return {m.RSI1, m.RSI2, m.RSI3};
    }

private:
    // The count matches the three entries values() fills, so each gets its own path and colour.
    YYRSIPainter()
        : YYLineIndicatorPainter(3)
    {}
};
