#include "YYVerticalTextPainter.h"

#include "YYKlineColor.h"
#include "extension/ui/Fonts.h"
#include "tool/chart/YYKlineViewGeometry.h"

#include <QFontMetricsF>
#include <QPainter>

void YYVerticalTextPainter::drawToLayer(QPainter &painter, const QRectF &area, const YYMinMaxModel &minMax)
{
    const double h = area.height();
    const QList<double> values = YYKlineViewGeometry::axisValues(minMax, h);
    if (values.isEmpty())
        return;
    const int count = int(values.size()) - 1;
    const double lineHeight = QFontMetricsF(Fonts::system(12)).height();
    painter.save();
    painter.setFont(Fonts::system(11));
    painter.setPen(YYKlineColor::grayColor());
    for (int i = 0; i <= count; ++i) {
        const QRectF frame(area.left(), area.top() + i * (h - lineHeight) / count, area.width(), lineHeight);
        painter.drawText(frame, Qt::AlignCenter, YYKlineViewGeometry::axisText(values.at(i)));
    }
    painter.restore();
}
