#pragma once

#include "YYLineIndicatorPainter.h"

// Bollinger upper band, middle line and lower band on the price scale.
class YYBOLLPainter final : public YYLineIndicatorPainter
{
public:
    static const YYBOLLPainter &shared()
    {
        static const YYBOLLPainter painter;
        return painter;
    }
    YYLegendText getText(const YYKlineModel &model) const override { return model.V_BOLL(); }

protected:
    Values values(const YYKlineModel &model) const override
    {
        const YYBOLLModel m = model.BOLL.value_or(YYBOLLModel{});
        return {m.UP, m.MID, m.LOW};
    }

private:
    YYBOLLPainter()
        : YYLineIndicatorPainter(3)
    {}
};
