#pragma once

#include "extension/ui/AttributedText.h"

#include <QColor>
#include <QString>

// A quoted price with its last digits emphasised: "1.23456" shows "45" large and "6" raised; "123.45" shows "45"
// large. Figures use the DIN font (bold system font when missing) at 13 and 16 points.
AttributedText formatPriceAttributed(const QString &price, const QColor &color);
