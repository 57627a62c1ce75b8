#pragma once

#include "YYPainterProtocol.h"

#include <QLineF>

// Candles: body from open to close, wicks to high and low, in the rise or fall colour.
class YYCandlePainter final : public YYPainterProtocol
{
public:
    static const YYCandlePainter &shared();

    void drawToLayer(QPainter &painter, const QRectF &area, const YYKlineSlice &models, const YYMinMaxModel &minMax,
                     const YYKlineBarGeometry &bars) const override;
    YYMinMaxModel getMinMaxValue(const YYKlineSlice &models) const override;

    // One candle's body and wick ends in the area's coordinates (tests check the geometry).
    struct Candle
    {
        QRectF body;
        QLineF lowWick;
        QLineF highWick;
        bool up = true;
    };
    static Candle candle(const YYKlineModel &model, qsizetype j, double h, const YYMinMaxModel &minMax,
                         const YYKlineBarGeometry &bars);
};
