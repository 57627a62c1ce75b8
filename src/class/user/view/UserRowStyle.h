#pragma once

class BaseTextCell;
class QColor;

// The look of the Me tab's plain rows: the title in the text colour (or the given one), the value in the sub-text
// colour.
namespace UserRowStyle {
void apply(BaseTextCell *cell, const QColor &titleColor);
void apply(BaseTextCell *cell);
} // namespace UserRowStyle
