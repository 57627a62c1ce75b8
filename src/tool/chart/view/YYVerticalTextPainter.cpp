#include "YYVerticalTextPainter.h"

#include "YYKlineColor.h"
#include "extension/ui/Fonts.h"
#include "platform/Localization.h"
#include "tool/chart/YYKlineViewGeometry.h"

#include <QFontMetricsF>
#include <QPainter>

void YYVerticalTextPainter::drawToLayer(QPainter &painter, const QRectF &area, const YYMinMaxModel &minMax,
                                        std::optional<int> priceScale)
{
    const double h = area.height();
    const QList<double> values = YYKlineViewGeometry::axisValues(minMax, h);
    if (values.isEmpty())
        return;
    const YYKlineViewGeometry::AxisUnits units = Localization::shared().currentLanguage().startsWith(u"zh")
                                                     ? YYKlineViewGeometry::AxisUnits::chinese
                                                     : YYKlineViewGeometry::AxisUnits::latin;
    const int count = int(values.size()) - 1;
    const double lineHeight = QFontMetricsF(Fonts::system(12)).height();
    painter.save();
    painter.setPen(YYKlineColor::grayColor());
    const double room = area.width() - 4;
    for (int i = 0; i <= count; ++i) {
        const QString text = YYKlineViewGeometry::axisText(values.at(i), units, priceScale);
        QFont font = Fonts::system(11);
        for (int px = 11; px > 6 && QFontMetricsF(font).horizontalAdvance(text) > room; --px)
            font.setPixelSize(px - 1);
        painter.setFont(font);
        const QRectF frame(area.left(), area.top() + i * (h - lineHeight) / count, area.width(), lineHeight);
        painter.drawText(frame, Qt::AlignCenter, text);
    }
    painter.restore();
}
