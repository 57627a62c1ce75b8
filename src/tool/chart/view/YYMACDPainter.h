#pragma once

#include "YYPainterProtocol.h"
#include "tool/chart/YYKlineType.h"

// MACD: the histogram around a centred zero line, with the DIFF and DEA lines on top.
class YYMACDPainter final : public YYPainterProtocol
{
public:
    static const YYMACDPainter &shared();

    void drawToLayer(QPainter &painter, const QRectF &area, const YYKlineSlice &models, const YYMinMaxModel &minMax,
                     const YYKlineBarGeometry &bars) const override;
    YYMinMaxModel getMinMaxValue(const YYKlineSlice &models) const override;
    qint64 indicatorType() const override { return qint64(YYKlineType::MACD); }
    YYLegendText getText(const YYKlineRootModel &series, qsizetype i) const override { return series.V_MACD(i); }

    // One histogram bar in the area's coordinates; `up` tells the colour (a negative bar takes the rise colour).
    struct Bar
    {
        QRectF rect;
        bool up = false;
    };
    static Bar histogramBar(const YYMACDModel &value, qsizetype j, double h, const YYMinMaxModel &minMax,
                            const YYKlineBarGeometry &bars);
};
