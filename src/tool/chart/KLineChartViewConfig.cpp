/*
 * Derives the sizes of a chart for three hosting screens from the screen size alone, starting from
 * the default config, so bands and segments a preset does not set stay at 0 or off.
 */
#include "KLineChartViewConfig.h"

#include "quandel/QDLDeviceInfo.h"

KLineChartViewConfig KLineChartViewConfig::detailConfig(QSizeF screen)
{
    const double h = screen.height() - QDLDeviceInfo::safeAreaTopAdapter(104) - 80 - 52;
    KLineChartViewConfig config;
    config.frame = QRectF(0, 0, screen.width(), h);
    config.topAdditionHeight = 85;
    // The four heights add up to h - 50: the 40-point period bar and 10 spare points make up the
    // rest of the frame.
    config.mainViewHeight = h - 320;
    config.centerAdditionHeight = 85;
    config.indicatorViewHeight = 100;
    config.showTopSegment = true;
    config.showCenterSegment = true;
    return config;
}

KLineChartViewConfig KLineChartViewConfig::horizontalConfig(QSizeF screen)
{
    const double s = QDLDeviceInfo::safeAreaTopAdapter(15);
    KLineChartViewConfig config;
    // The size is the portrait one, so its height becomes the width here. For width 390 the frame
    // is 330 high; less the period bar, 290 is split into 203 and 87.
    config.frame = QRectF(s, 60, screen.height() - s - 80, screen.width() - 60);
    config.mainViewHeight = (screen.width() - 100) * 0.7;
    config.indicatorViewHeight = (screen.width() - 100) * 0.3;
    config.type = KLineChartViewType::horizontal;
    config.segmentContentInsetRight = 40;
    return config;
}

KLineChartViewConfig KLineChartViewConfig::positionConfig(QSizeF screen)
{
    KLineChartViewConfig config;
    config.frame = QRectF(0, 0, screen.width(), 250);
    // The engine view gets the frame less the period bar; a 250-point main band would cut off the time axis.
    config.mainViewHeight = config.frame.height() - kPeriodBarHeight;
    return config;
}
