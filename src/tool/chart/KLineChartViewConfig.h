#pragma once

#include <QRectF>
#include <QSizeF>

enum class KLineChartViewType { normal, horizontal };

// How a hosting screen sizes a symbol chart (lengths in points). The four heights go to the engine view, which
// sits under the 40-point period bar.
struct KLineChartViewConfig
{
    static constexpr double kPeriodBarHeight = 40;

    QRectF frame;
    double topAdditionHeight = 0;
    double mainViewHeight = 0;
    double centerAdditionHeight = 0;
    double indicatorViewHeight = 0;
    bool showTopSegment = false;
    bool showCenterSegment = false;
    KLineChartViewType type = KLineChartViewType::normal;
    double segmentContentInsetRight = 0;

    // The symbol detail page in portrait, for a portrait screen of the given size.
    static KLineChartViewConfig detailConfig(QSizeF screen);
    // The landscape chart screen of the symbol detail page.
    static KLineChartViewConfig horizontalConfig(QSizeF screen);
    // The small chart of the position and pending-order detail pages.
    static KLineChartViewConfig positionConfig(QSizeF screen);
};
