/*
 * Turns the values a subclass supplies through values() into a range and into one path per line.
 * Both passes stop at m_lineCount, so an entry beyond that count neither stretches the scale nor
 * gets drawn.
 */
#include "YYLineIndicatorPainter.h"

#include "YYKlineColor.h"
#include "tool/chart/YYKlineViewGeometry.h"

#include <QPainter>
#include <QPainterPath>

YYMinMaxModel YYLineIndicatorPainter::getMinMaxValue(const YYKlineSlice &models) const
{
    if (models.empty())
        return {};
    // The low end starts at a huge value so that real ones replace it, while the high end starts
    // at 0: values from -80 to -20 give the range -80 to 0.
    YYMinMaxModel range{1e12, 0};
    for (size_t j = 0; j < models.size(); ++j) {
        const Values v = values(models, j);
        for (int k = 0; k < m_lineCount; ++k)
            range.combine({v[size_t(k)], v[size_t(k)]});
    }
    return range;
}

void YYLineIndicatorPainter::drawToLayer(QPainter &painter, const QRectF &area, const YYKlineSlice &models,
                                         const YYMinMaxModel &minMax, const YYKlineBarGeometry &bars) const
{
    if (models.empty())
        return;
    QPainterPath paths[3];
    for (size_t j = 0; j < models.size(); ++j) {
        const Values v = values(models, j);
        // The middle of the bar's body: with kLineWidth 6 and slot() 8, bar 2 lies at 3 + 16 = 19.
        const double x = bars.kLineWidth / 2 + double(j) * bars.slot();
        for (int k = 0; k < m_lineCount; ++k) {
            const QPointF p(x, YYKlineViewGeometry::yForValue(v[size_t(k)], minMax, area.height()));
            if (j == 0)
                paths[k].moveTo(p);
            else
                paths[k].lineTo(p);
        }
    }
    const QColor colors[3] = {YYKlineColor::line1Color(), YYKlineColor::line2Color(), YYKlineColor::line3Color()};
    painter.save();
    painter.translate(area.topLeft());
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < m_lineCount; ++k) {
        painter.setPen(QPen(colors[k], 1));
        painter.drawPath(paths[k]);
    }
    painter.restore();
}
