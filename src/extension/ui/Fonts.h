#pragma once

#include <QFont>
#include <QString>

#include <functional>

// The three font families. Sizes are in points; one point is one device-independent pixel.
namespace Fonts {

inline const QString dinFamily = QStringLiteral("DIN Alternate Bold");
inline const QString pingFangFamily = QStringLiteral("PingFangSC-Regular");

// Ordinary text: the system font at the size and weight the view names.
QFont system(qreal size, QFont::Weight weight = QFont::Normal);
// The system font whose digits all take the same width, so that a running time does not jiggle; a family with
// such digits when the system font's differ.
QFont systemMonospacedDigits(qreal size, QFont::Weight weight = QFont::Normal);
// Figures (prices, amounts, lots, counters); the bold system font when the family is missing.
QFont din(qreal size);
// Measured texts; the regular system font when the family is missing.
QFont pingFang(qreal size);
// The largest figure font, from `largest` down to `smallest` in half points, in which `text` is at most `width`
// wide; the smallest when none is.
QFont fittedDin(const QString &text, qreal width, qreal largest, qreal smallest);

// The height in whole pixels a line of text takes in font as a label lays it out: the tallest ascent and descent of
// every font its characters are drawn in, its own family, the families behind it (the language's script families)
// and the fonts the system picks for characters they lack (Latin letters behind a script family listed first), so a
// CJK, Thai or Devanagari line is taller than the first family's metrics say.
int lineHeight(const QFont &font);
// lines lines of font, as a wrapped label stacks them (each line on whole pixels): a slot this high shows that many
// lines of the language's text, or of Latin text, in font.
int linesHeight(const QFont &font, int lines);

bool isFamilyAvailable(const QString &family);
// Replaces the installed-family check (tests); an empty function restores the font database.
void setFamilyCheck(std::function<bool(const QString &)> check);

} // namespace Fonts
