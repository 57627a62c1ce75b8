#pragma once

#include "tool/chart/YYLegendPiece.h"

#include <QColor>

// The chart colours. Rise and fall follow the user's scheme and are read anew at each call.
namespace YYKlineColor {
QColor colorWithRGBHex(quint32 hex);
QColor backgroundColor();
QColor assistBackgroundColor();
QColor upColor();
QColor downColor();
QColor timeLineLineColor();
QColor longPressLineColor();
QColor line1Color();
QColor line2Color();
QColor line3Color();
// The standard gray of axis labels and legend titles.
QColor grayColor();
QColor legendColor(YYLegendColor role);
// A legend as rich text for a label, one coloured run per piece.
QString legendHtml(const YYLegendText &legend);
} // namespace YYKlineColor
