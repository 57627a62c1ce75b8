#pragma once

#include "YYLineIndicatorPainter.h"

// MA10, MA30 and MA60 on the price scale.
class YYMAPainter final : public YYLineIndicatorPainter
{
public:
    static const YYMAPainter &shared()
    {
        static const YYMAPainter painter;
        return painter;
    }
    YYLegendText getText(const YYKlineModel &model) const override { return model.V_MA(); }

protected:
    Values values(const YYKlineModel &model) const override
    {
        const YYMAModel m = model.MA.value_or(YYMAModel{});
        return {m.MA1, m.MA2, m.MA3};
    }

private:
    YYMAPainter()
        : YYLineIndicatorPainter(3)
    {}
};
