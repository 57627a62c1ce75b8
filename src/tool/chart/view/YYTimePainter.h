#pragma once

#include "YYPainterProtocol.h"

// The time axis: the time of every bar marked for a label, centred on its slot's left edge.
class YYTimePainter final : public YYPainterProtocol
{
public:
    static const YYTimePainter &shared();

    void drawToLayer(QPainter &painter, const QRectF &area, const YYKlineSlice &models, const YYMinMaxModel &minMax,
                     const YYKlineBarGeometry &bars) const override;
};
