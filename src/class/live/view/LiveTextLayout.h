#pragma once

#include <QString>

class QFont;
class QTextDocument;

// The live room's texts (chat messages, the room's description) are laid out one way, for their drawing and for
// the height they are given: lines broken at any character, 3 points between lines and none under the last.
namespace LiveTextLayout {

inline constexpr double kLineSpacing = 3;

// One paragraph of markup whose first line is indented; spaces and line breaks are kept as typed. bodyHtml is
// markup already: escape the server's text into it.
QString paragraphHtml(const QString &bodyHtml, double indent = 0);
// Lays html out in doc for the width.
void layOut(QTextDocument &doc, const QString &html, const QFont &font, double width);
// The laid-out lines' height.
double linesHeight(const QTextDocument &doc);
// The lines' height of a plain text (never read as markup).
double plainTextHeight(const QString &text, const QFont &font, double width);

} // namespace LiveTextLayout
