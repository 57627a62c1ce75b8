#pragma once

#include "YYLineIndicatorPainter.h"

// K, D and J in the lower area.
class YYKDJPainter final : public YYLineIndicatorPainter
{
public:
    static const YYKDJPainter &shared()
    {
        static const YYKDJPainter painter;
        return painter;
    }
    YYLegendText getText(const YYKlineModel &model) const override { return model.V_KDJ(); }

protected:
    Values values(const YYKlineModel &model) const override
    {
        const YYKDJModel m = model.KDJ.value_or(YYKDJModel{});
        return {m.K, m.D, m.J};
    }

private:
    YYKDJPainter()
        : YYLineIndicatorPainter(3)
    {}
};
