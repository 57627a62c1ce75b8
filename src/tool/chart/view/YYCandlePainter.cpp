/*
 * Turns a slice of bars into candles. getMinMaxValue gives the price range of the slice, candle
 * converts one bar into a body and two wicks with a given range, and drawToLayer paints them into
 * an area. Bar positions count from the start of the slice, so the caller has to place the area's
 * left edge where the first bar belongs.
 */
#include "YYCandlePainter.h"

#include "YYKlineColor.h"
#include "tool/chart/YYKlineViewGeometry.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

const YYCandlePainter &YYCandlePainter::shared()
{
    static const YYCandlePainter painter;
    return painter;
}

YYMinMaxModel YYCandlePainter::getMinMaxValue(const YYKlineSlice &models) const
{
    if (models.empty())
        return {};
    // Starting from the first bar keeps default values out of the range.
    YYMinMaxModel range{models.front().low32(), models.front().high32()};
    for (const YYKlineModel &m : models)
        range.combine({m.low32(), m.high32()});
    return range;
}

YYCandlePainter::Candle YYCandlePainter::candle(const YYKlineModel &model, qsizetype j, double h,
                                                const YYMinMaxModel &minMax, const YYKlineBarGeometry &bars)
{
    using YYKlineViewGeometry::yForValue;
    const double x = double(j) * bars.slot();
    // The body is the slot less two gaps wide; never negative at the narrowest zoom.
    const double width = std::max(bars.kLineWidth - bars.kLineGap, 0.0);
    const double open = model.open32();
    const double close = model.close32();
    // Y grows downwards, so the higher of open and close gives the top edge.
    const double top = yForValue(std::max(open, close), minMax, h);
    const double bottom = yForValue(std::min(open, close), minMax, h);
    const double wickX = x + width / 2;
    Candle c;
    // With open equal to close the body has no height, and the pen's outline still shows it as a
    // flat line.
    c.body = QRectF(x, top, width, std::max(bottom - top, 0.0));
    // The wicks stop at the body's edges, so a low equal to the body's lower price gives a wick of
    // no length.
    c.lowWick = QLineF(wickX, yForValue(model.low32(), minMax, h), wickX, c.body.bottom());
    c.highWick = QLineF(wickX, yForValue(model.high32(), minMax, h), wickX, top);
    c.up = model.isUp();
    return c;
}

void YYCandlePainter::drawToLayer(QPainter &painter, const QRectF &area, const YYKlineSlice &models,
                                  const YYMinMaxModel &minMax, const YYKlineBarGeometry &bars) const
{
    if (models.empty())
        return;
    // Saved because the shift to the area, the pen and the brush must not reach the next painter.
    painter.save();
    painter.translate(area.topLeft());
    const QColor up = YYKlineColor::upColor();
    const QColor down = YYKlineColor::downColor();
    for (size_t j = 0; j < models.size(); ++j) {
        const Candle c = candle(models[j], qsizetype(j), area.height(), minMax, bars);
        const QColor &color = c.up ? up : down;
        painter.setPen(QPen(color, 1));
        painter.setBrush(color);
        painter.drawRect(c.body);
        painter.drawLine(c.lowWick);
        painter.drawLine(c.highWick);
    }
    painter.restore();
}
