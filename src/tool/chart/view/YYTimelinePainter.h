#pragma once

#include "YYPainterProtocol.h"

// The time line: closes joined through the slot centres, with a gradient fill under the line.
class YYTimelinePainter final : public YYPainterProtocol
{
public:
    static const YYTimelinePainter &shared();

    void drawToLayer(QPainter &painter, const QRectF &area, const YYKlineSlice &models, const YYMinMaxModel &minMax,
                     const YYKlineBarGeometry &bars) const override;
    YYMinMaxModel getMinMaxValue(const YYKlineSlice &models) const override;
};
