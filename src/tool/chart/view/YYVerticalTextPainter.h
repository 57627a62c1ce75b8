#pragma once

#include "tool/chart/YYMinMaxModel.h"

#include <QList>
#include <QRectF>

class QPainter;

// The value axis: count + 1 labels from the range's max at the top to its min at the bottom. A label that is wider
// than the axis is set smaller until it fits.
class YYVerticalTextPainter
{
public:
    static void drawToLayer(QPainter &painter, const QRectF &area, const YYMinMaxModel &minMax);
    // Where drawToLayer puts its labels: what a repaint of the labels alone covers.
    static QList<QRectF> labelFrames(const QRectF &area, const YYMinMaxModel &minMax);
};
