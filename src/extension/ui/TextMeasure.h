#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

#include <functional>

// Text sizes that cells need before layout.
namespace TextMeasure {

// Bounding size of text in a font, laid out within maxSize (wrapping at words, or anywhere when wrapAnywhere),
// with lineSpacing extra points between lines.
using Measurer = std::function<QSizeF(const QString &text, const QFont &font, const QSizeF &maxSize, double lineSpacing,
                                      bool wrapAnywhere)>;

// Size of text in the measuring font ("PingFangSC-Regular", else the regular system font) of fontSize points,
// limited by maxSize; the empty text has width 0.
QSizeF textSize(const QString &text, int fontSize, const QSizeF &maxSize);
// Height of text in the regular system font, broken at any character within size, with lineSpacing.
double textHeight(const QString &text, const QSizeF &size, int fontSize, double lineSpacing);

// Replaces the measurer (tests); an empty function restores the font-metrics measurer.
void setMeasurer(Measurer measurer);

} // namespace TextMeasure
