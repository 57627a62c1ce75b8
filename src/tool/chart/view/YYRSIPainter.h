#pragma once

#include "YYLineIndicatorPainter.h"

// RSI6, RSI12 and RSI24 in the lower area.
class YYRSIPainter final : public YYLineIndicatorPainter
{
public:
    static const YYRSIPainter &shared()
    {
        static const YYRSIPainter painter;
        return painter;
    }
    YYLegendText getText(const YYKlineModel &model) const override { return model.V_RSI(); }

protected:
    Values values(const YYKlineModel &model) const override
    {
        const YYRSIModel m = model.RSI.value_or(YYRSIModel{});
        return {m.RSI1, m.RSI2, m.RSI3};
    }

private:
    YYRSIPainter()
        : YYLineIndicatorPainter(3)
    {}
};
