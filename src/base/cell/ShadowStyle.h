#pragma once

#include <QColor>
#include <QMarginsF>
#include <QSizeF>

// The look of the card of a shadow cell.
struct ShadowStyle
{
    QColor fillColor;
    double cornerRadius = 15;
    QColor shadowColor;
    double shadowRadius = 15;
    QSizeF shadowOffset = QSizeF(0, 2.5);
    double shadowOpacity = 1.0;
    QMarginsF insets = QMarginsF(15, 7.5, 15, 7.5);
};
