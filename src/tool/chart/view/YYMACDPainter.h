#pragma once

#include "YYPainterProtocol.h"

// MACD: the histogram around a centred zero line, with the DIFF and DEA lines on top.
class YYMACDPainter final : public YYPainterProtocol
{
public:
    static const YYMACDPainter &shared();

    void drawToLayer(QPainter &painter, const QRectF &area, std::span<const YYKlineModel> models,
                     const YYMinMaxModel &minMax, const YYKlineBarGeometry &bars) const override;
    YYMinMaxModel getMinMaxValue(std::span<const YYKlineModel> models) const override;
    YYLegendText getText(const YYKlineModel &model) const override { return model.V_MACD(); }

    // One histogram bar in the area's coordinates; `up` tells the colour (a negative bar takes the rise colour).
    struct Bar
    {
        QRectF rect;
        bool up = false;
    };
    static Bar histogramBar(const YYKlineModel &model, qsizetype j, double h, const YYMinMaxModel &minMax,
                            const YYKlineBarGeometry &bars);
};
