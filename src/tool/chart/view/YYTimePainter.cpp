/*
 * Fills the axis band and writes the labels of the flagged bars over it. Position comes from the
 * bar's index alone, so the value range goes unused, and without bars even the background is left
 * unpainted.
 */
#include "YYTimePainter.h"

#include "YYKlineColor.h"
#include "extension/ui/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

const YYTimePainter &YYTimePainter::shared()
{
    static const YYTimePainter painter;
    return painter;
}

void YYTimePainter::drawToLayer(QPainter &painter, const QRectF &area, const YYKlineSlice &models,
                                const YYMinMaxModel &, const YYKlineBarGeometry &bars) const
{
    if (area.height() <= 0 || models.empty())
        return;
    painter.save();
    painter.fillRect(area, YYKlineColor::assistBackgroundColor());
    const QFont font = Fonts::system(12);
    const double lineHeight = QFontMetricsF(font).height();
    painter.setFont(font);
    painter.setPen(YYKlineColor::grayColor());
    for (size_t j = 0; j < models.size(); ++j) {
        if (!models[j].isDrawTime)
            continue;
        // Half of the 100 wide frame lies on each side of the slot's left edge: bar 3 with slot()
        // 8 and area left 0 spans -26 to 74.
        const QRectF frame(area.left() + double(j) * bars.slot() - 50, area.top() + (area.height() - lineHeight) / 2,
                           100, lineHeight);
        painter.drawText(frame, Qt::AlignHCenter | Qt::AlignTop, models[j].timeString());
    }
    painter.restore();
}
