#pragma once

#include "tool/chart/YYKlineBarGeometry.h"
#include "tool/chart/YYKlineModel.h"
#include "tool/chart/YYMinMaxModel.h"

#include <QRectF>

#include <span>

class QPainter;

// A painter of the chart: stateless, one shared instance per kind. It draws a slice of bars into an area (bar j of
// the slice at x = j * slot from the area's left) and tells the value range it needs.
class YYPainterProtocol
{
public:
    virtual ~YYPainterProtocol() = default;

    virtual void drawToLayer(QPainter &painter, const QRectF &area, std::span<const YYKlineModel> models,
                             const YYMinMaxModel &minMax, const YYKlineBarGeometry &bars) const = 0;
    // The range of the slice; a new range (0 ... 0) without bars.
    virtual YYMinMaxModel getMinMaxValue(std::span<const YYKlineModel> models) const
    {
        (void)models;
        return {};
    }
    // The legend of one bar (empty for painters without one).
    virtual YYLegendText getText(const YYKlineModel &model) const
    {
        (void)model;
        return {};
    }

protected:
    YYPainterProtocol() = default;
};
