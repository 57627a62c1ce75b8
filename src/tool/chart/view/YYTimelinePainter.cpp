/*
 * Plots the closes of the slice as one line and fills the space beneath it. Range and points both
 * read close32(), so the scale fits exactly the values that are drawn.
 */
#include "YYTimelinePainter.h"

#include "YYKlineColor.h"
#include "tool/chart/YYKlineViewGeometry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

const YYTimelinePainter &YYTimelinePainter::shared()
{
    static const YYTimelinePainter painter;
    return painter;
}

YYMinMaxModel YYTimelinePainter::getMinMaxValue(const YYKlineSlice &models) const
{
    if (models.empty())
        return {};
    YYMinMaxModel range{1e12, 0};
    for (const YYKlineModel &m : models)
        range.combine({m.close32(), m.close32()});
    return range;
}

void YYTimelinePainter::drawToLayer(QPainter &painter, const QRectF &area, const YYKlineSlice &models,
                                    const YYMinMaxModel &minMax, const YYKlineBarGeometry &bars) const
{
    if (models.empty())
        return;
    const double h = area.height();
    QPainterPath line;
    for (size_t j = 0; j < models.size(); ++j) {
        const QPointF p(bars.kLineWidth / 2 + double(j) * bars.slot(),
                        YYKlineViewGeometry::yForValue(models[j].close32(), minMax, h));
        if (j == 0)
            line.moveTo(p);
        else
            line.lineTo(p);
    }
    // The outline is closed on a copy: down from the last point to the bottom edge, back to below
    // the first point and up again. Closing the line itself would stroke those edges too.
    QPainterPath fill = line;
    fill.lineTo(line.currentPosition().x(), h);
    fill.lineTo(line.elementAt(0).x, h);
    fill.closeSubpath();

    painter.save();
    painter.translate(area.topLeft());
    painter.setPen(QPen(YYKlineColor::timeLineLineColor(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    QColor top = YYKlineColor::timeLineLineColor();
    top.setAlphaF(0.5f);
    // The gradient spans the area's full height, not the line's, so the tint at a given y stays
    // the same however the closes move. It relies on the translate above, which puts y 0 at the
    // area's top.
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, YYKlineColor::backgroundColor());
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(fill);
    painter.restore();
}
