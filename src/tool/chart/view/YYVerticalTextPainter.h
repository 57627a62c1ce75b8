#pragma once

#include "tool/chart/YYMinMaxModel.h"

#include <QRectF>

class QPainter;

// The value axis: count + 1 labels from the range's max at the top to its min at the bottom.
class YYVerticalTextPainter
{
public:
    static void drawToLayer(QPainter &painter, const QRectF &area, const YYMinMaxModel &minMax);
};
