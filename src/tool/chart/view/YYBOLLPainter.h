/*
 * Hands the line painter base the three band values of a bar and the matching legend text. The
 * private constructor leaves shared() as the way to the single instance.
 */
#pragma once

#include "YYLineIndicatorPainter.h"
#include "tool/chart/YYKlineType.h"

// Bollinger upper band, middle line and lower band on the price scale.
class YYBOLLPainter final : public YYLineIndicatorPainter
{
public:
    static const YYBOLLPainter &shared()
    {
        static const YYBOLLPainter painter;
        return painter;
    }
    qint64 indicatorType() const override { return qint64(YYKlineType::BOLL); }
    YYLegendText getText(const YYKlineRootModel &series, qsizetype i) const override { return series.V_BOLL(i); }

protected:
    Values values(const YYKlineSlice &models, size_t j) const override
    {
        const YYBOLLModel m = models.BOLL(j);
        return {m.UP, m.MID, m.LOW};
    }

private:
    // The 3 matches the number of values that values() fills in.
    YYBOLLPainter()
        : YYLineIndicatorPainter(3)
    {}
};
