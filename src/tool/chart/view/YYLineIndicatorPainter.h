#pragma once

#include "YYPainterProtocol.h"

#include <array>

// The family of line indicators (MA, EMA, BOLL, KDJ, RSI, WR): up to three values per bar, each drawn as a line
// in the line 1, 2 and 3 colours, on a range that never lies wholly below 0.
class YYLineIndicatorPainter : public YYPainterProtocol
{
public:
    using Values = std::array<double, 3>;

    void drawToLayer(QPainter &painter, const QRectF &area, const YYKlineSlice &models, const YYMinMaxModel &minMax,
                     const YYKlineBarGeometry &bars) const override;
    YYMinMaxModel getMinMaxValue(const YYKlineSlice &models) const override;

protected:
    explicit YYLineIndicatorPainter(int lineCount)
        : m_lineCount(lineCount)
    {}
    // The bar's values (missing ones read as 0).
    virtual Values values(const YYKlineSlice &models, size_t j) const = 0;

private:
    int m_lineCount;
};
