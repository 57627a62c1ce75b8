/*
 * Writes the value axis: evenly spaced labels from the area's top to its bottom, each shrunk to
 * fit the width when needed. labelFrames gives the same rectangles that drawToLayer writes into,
 * so the two position formulas have to change together.
 */
#include "YYVerticalTextPainter.h"

#include "YYKlineColor.h"
#include "extension/ui/Fonts.h"
#include "platform/Localization.h"
#include "tool/chart/YYKlineViewGeometry.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

namespace {
double labelLineHeight()
{
    return QFontMetricsF(Fonts::system(12)).height();
}

// The pixel size at which a label fits the room; measured once per text and room, as the same labels come back on
// every repaint.
int fittedPixelSize(const QString &text, double room)
{
    static QHash<QString, int> cache;
    static double cachedRoom = -1;
    static QFont cachedFont;
    const QFont base = Fonts::system(11);
    // Entries are keyed by text alone, so a new room or base font makes them all stale. The size
    // limit keeps changing prices from growing the cache without end.
    if (room != cachedRoom || !(base == cachedFont) || cache.size() > 512) {
        cache.clear();
        cachedRoom = room;
        cachedFont = base;
    }
    if (const auto hit = cache.constFind(text); hit != cache.constEnd())
        return *hit;
    QFont font = base;
    int size = 0; // 0: the base font as it is
    // Each round measures the current font and steps down one pixel if the text is too wide. A
    // label that overflows at the base font and at 10 but fits at 9 returns 9; at 6 the loop ends
    // without measuring again.
    for (int px = 11; px > 6 && QFontMetricsF(font).horizontalAdvance(text) > room; --px) {
        font.setPixelSize(px - 1);
        size = px - 1;
    }
    cache.insert(text, size);
    return size;
}
} // namespace

QList<QRectF> YYVerticalTextPainter::labelFrames(const QRectF &area, const YYMinMaxModel &minMax)
{
    const double h = area.height();
    const qsizetype values = YYKlineViewGeometry::axisValues(minMax, h).size();
    QList<QRectF> frames;
    if (values == 0)
        return frames;
    const int count = int(values) - 1;
    const double lineHeight = labelLineHeight();
    // Spacing the tops over h - lineHeight keeps the last label inside the area: height 200, line
    // height 14 and five values give steps of 46.5, so the last one runs from 186 to 200.
    for (int i = 0; i <= count; ++i)
        frames.append(QRectF(area.left(), area.top() + i * (h - lineHeight) / count, area.width(), lineHeight));
    return frames;
}

void YYVerticalTextPainter::drawToLayer(QPainter &painter, const QRectF &area, const YYMinMaxModel &minMax)
{
    const double h = area.height();
    const QList<double> values = YYKlineViewGeometry::axisValues(minMax, h);
    if (values.isEmpty())
        return;
    const YYKlineViewGeometry::AxisUnits units =
        YYKlineViewGeometry::axisUnitsFor(Localization::shared().currentLanguage());
    const int count = int(values.size()) - 1;
    const double lineHeight = labelLineHeight();
    painter.save();
    painter.setPen(YYKlineColor::grayColor());
    // Leaves 2 free on each side of the centred text.
    const double room = area.width() - 4;
    const QFont base = Fonts::system(11);
    for (int i = 0; i <= count; ++i) {
        const QRectF frame(area.left(), area.top() + i * (h - lineHeight) / count, area.width(), lineHeight);
        // Labels outside the clip are skipped before the costly formatting and measuring, which
        // helps when only part of the axis is repainted.
        if (!painter.hasClipping() || painter.clipBoundingRect().intersects(frame)) {
            const QString text = YYKlineViewGeometry::axisText(values.at(i), units);
            QFont font = base;
            if (const int px = fittedPixelSize(text, room); px > 0)
                font.setPixelSize(px);
            painter.setFont(font);
            painter.drawText(frame, Qt::AlignCenter, text);
        }
    }
    painter.restore();
}
