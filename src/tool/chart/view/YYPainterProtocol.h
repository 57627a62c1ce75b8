#pragma once

#include "tool/chart/YYKlineBarGeometry.h"
#include "tool/chart/YYKlineSlice.h"
#include "tool/chart/YYMinMaxModel.h"

#include <QRectF>

class QPainter;

// A painter of the chart: stateless, one shared instance per kind. It draws a slice of bars into an area (bar j of
// the slice at x = j * slot from the area's left) and tells the value range it needs.
class YYPainterProtocol
{
public:
    virtual ~YYPainterProtocol() = default;

    virtual void drawToLayer(QPainter &painter, const QRectF &area, const YYKlineSlice &models,
                             const YYMinMaxModel &minMax, const YYKlineBarGeometry &bars) const = 0;
    // The range of the slice; a new range (0 ... 0) without bars.
    virtual YYMinMaxModel getMinMaxValue(const YYKlineSlice &models) const
    {
        (void)models;
        return {};
    }
    // The indicator code whose values this painter draws; 0 for none.
    virtual qint64 indicatorType() const { return 0; }
    // The legend of bar i of the series (empty for painters without one).
    virtual YYLegendText getText(const YYKlineRootModel &series, qsizetype i) const
    {
        (void)series;
        (void)i;
        return {};
    }

protected:
    YYPainterProtocol() = default;
};
