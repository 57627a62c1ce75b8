/*
 * Draws the MACD histogram and its two lines in one pass over the slice. getMinMaxValue supplies a
 * range symmetric about 0, and histogramBar measures each bar from the y of value 0 in the range
 * it is handed. The DIFF and DEA paths are collected along the way and stroked once the bars are
 * done.
 */
#include "YYMACDPainter.h"

#include "YYKlineColor.h"
#include "tool/chart/YYKlineViewGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

const YYMACDPainter &YYMACDPainter::shared()
{
    static const YYMACDPainter painter;
    return painter;
}

YYMinMaxModel YYMACDPainter::getMinMaxValue(const YYKlineSlice &models) const
{
    if (models.empty())
        return {};
    double m = 0;
    for (size_t j = 0; j < models.size(); ++j) {
        const YYMACDModel v = models.MACD(j);
        m = std::max({m, std::abs(v.DIFF), std::abs(v.DEA), std::abs(v.MACD)});
    }
    // The largest magnitude of the three values serves both ends: DIFF 0.5, DEA 0.3 and MACD -0.8
    // give -0.8 to 0.8, which keeps 0 in the middle.
    return {-m, m};
}

YYMACDPainter::Bar YYMACDPainter::histogramBar(const YYMACDModel &value, qsizetype j, double h,
                                               const YYMinMaxModel &minMax, const YYKlineBarGeometry &bars)
{
    const double macd = static_cast<float>(value.MACD);
    const double zero = YYKlineViewGeometry::yForValue(0, minMax, h);
    const double height = std::abs(YYKlineViewGeometry::yForValue(macd, minMax, h) - zero);
    // A rectangle needs its upper edge, and y grows downwards. With zero at y 50, a positive value
    // at y 30 gives height 20 and top 30; a negative one at y 70 also gives height 20 but hangs
    // from top 50.
    const double top = macd > 0 ? zero - height : zero;
    return Bar{QRectF(double(j) * bars.slot(), top, std::max(bars.kLineWidth - bars.kLineGap, 0.0), height), macd < 0};
}

void YYMACDPainter::drawToLayer(QPainter &painter, const QRectF &area, const YYKlineSlice &models,
                                const YYMinMaxModel &minMax, const YYKlineBarGeometry &bars) const
{
    if (models.empty())
        return;
    const double h = area.height();
    const QColor up = YYKlineColor::upColor();
    const QColor down = YYKlineColor::downColor();
    QPainterPath diff;
    QPainterPath dea;
    painter.save();
    painter.translate(area.topLeft());
    for (size_t j = 0; j < models.size(); ++j) {
        const YYMACDModel v = models.MACD(j);
        const Bar bar = histogramBar(v, qsizetype(j), h, minMax, bars);
        const QColor &color = bar.up ? up : down;
        painter.setPen(QPen(color, 1));
        painter.setBrush(color);
        painter.drawRect(bar.rect);
        const double x = bars.kLineWidth / 2 + double(j) * bars.slot();
        const QPointF pd(x, YYKlineViewGeometry::yForValue(static_cast<float>(v.DIFF), minMax, h));
        const QPointF pe(x, YYKlineViewGeometry::yForValue(static_cast<float>(v.DEA), minMax, h));
        if (j == 0) {
            diff.moveTo(pd);
            dea.moveTo(pe);
        } else {
            diff.lineTo(pd);
            dea.lineTo(pe);
        }
    }
    // The lines wait until the loop ends, since a later bar would otherwise paint over them. The
    // brush is cleared because drawPath would fill the open paths with the last bar's colour.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(YYKlineColor::line1Color(), 1));
    painter.drawPath(diff);
    painter.setPen(QPen(YYKlineColor::line2Color(), 1));
    painter.drawPath(dea);
    painter.restore();
}
