#pragma once

#include "YYLineIndicatorPainter.h"

// WR6 and WR10 in the lower area.
class YYWRPainter final : public YYLineIndicatorPainter
{
public:
    static const YYWRPainter &shared()
    {
        static const YYWRPainter painter;
        return painter;
    }
    YYLegendText getText(const YYKlineModel &model) const override { return model.V_WR(); }

protected:
    Values values(const YYKlineModel &model) const override
    {
        const YYWRModel m = model.WR.value_or(YYWRModel{});
        return {m.WR1, m.WR2, 0};
    }

private:
    YYWRPainter()
        : YYLineIndicatorPainter(2)
    {}
};
