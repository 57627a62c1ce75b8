#pragma once

#include "YYLineIndicatorPainter.h"

// EMA7 and EMA30 on the price scale.
class YYEMAPainter final : public YYLineIndicatorPainter
{
public:
    static const YYEMAPainter &shared()
    {
        static const YYEMAPainter painter;
        return painter;
    }
    YYLegendText getText(const YYKlineModel &model) const override { return model.V_EMA(); }

protected:
    Values values(const YYKlineModel &model) const override
    {
        const YYEMAModel m = model.EMA.value_or(YYEMAModel{});
        return {m.EMA1, m.EMA2, 0};
    }

private:
    YYEMAPainter()
        : YYLineIndicatorPainter(2)
    {}
};
