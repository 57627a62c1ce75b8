#pragma once

#include <Qt>

class QColor;
class QFont;
class QLabel;
class QString;
class QWidget;

// One-line labels for caption/value pairs.
namespace AlignedLabel {

// A label with text, font and colour, aligned as asked and always centred vertically.
QLabel *make(QWidget *parent, const QString &text, const QColor &color, const QFont &font, Qt::Alignment alignment);

} // namespace AlignedLabel
