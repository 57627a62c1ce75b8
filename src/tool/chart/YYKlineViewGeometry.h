#pragma once

#include "YYKlineBarGeometry.h"
#include "YYMinMaxModel.h"

#include <QList>
#include <QString>

#include <optional>

// The chart view's arithmetic, kept apart from painting so it can be checked without a screen.
namespace YYKlineViewGeometry {

inline constexpr double kRightAxisWidth = 47;
inline constexpr double kLegendHeight = 20;
inline constexpr double kTimeAxisHeight = 20;
inline constexpr double kAxisLabelSpacing = 40;

struct Slice
{
    qsizetype start = 0;
    qsizetype count = 0;
    bool operator==(const Slice &) const = default;
};

// Width of the scroll content for n bars.
double contentWidth(qsizetype n, const YYKlineBarGeometry &g);
// The offset that shows the newest bar with a margin of 2 gaps + 10 points.
double newestOffset(qsizetype n, const YYKlineBarGeometry &g, double viewWidth);
// Offset after a redraw: stays where the user scrolled to older bars, else follows the newest bar.
double followOffset(qsizetype n, const YYKlineBarGeometry &g, double viewWidth, double currentOffset);
// First visible bar and how many bars are drawn.
Slice visibleSlice(double offset, qsizetype n, const YYKlineBarGeometry &g, double viewWidth);
// The bar under a content x (long press), at most the last bar; -1 without bars.
qsizetype barIndexAt(double contentX, qsizetype n, const YYKlineBarGeometry &g);
// Centre of bar i's slot in content coordinates (crosshair).
double barCenterX(qsizetype i, const YYKlineBarGeometry &g);

// Vertical mapping inside an area h high; the range is widened first when it has no spread.
double yForValue(double value, const YYMinMaxModel &range, double h);

// Value axis: labels for an area h high (count + 1 labels, none under 40 points).
int axisLabelCount(double h);
QList<double> axisValues(const YYMinMaxModel &range, double h);
enum class AxisUnits { chinese, latin };
// The Chinese units for ten thousand and a hundred million only in Chinese; K, M and B in every other language.
AxisUnits axisUnitsFor(const QString &languageCode);
// Large values take units (the Chinese ones, or K, M and B); smaller ones two decimals from 10 up, else six. Negative
// values always print six decimals.
QString axisText(double value, AxisUnits units = AxisUnits::chinese);

// One pinch of the chart: what a scale change does to the bar width and where the bar under the fingers goes.
struct PinchState
{
    double rememberedScale = 1.0;
    double centerX = 0; // in the visible window
    qsizetype index = 0;
    // The newest bar was in view when the pinch began: it stays in view, at the right edge.
    bool keepsNewest = false;
};
void pinchBegin(PinchState &state, double centerX, double offset, const YYKlineBarGeometry &g);
// Applies one zoom step for the recognizer's scale when it moved by more than 0.02; returns the new offset, or
// nothing when the step was skipped. The geometry's width is updated (clamped).
std::optional<double> pinchStep(PinchState &state, double scale, qsizetype n, double viewWidth, YYKlineBarGeometry &g);

} // namespace YYKlineViewGeometry
