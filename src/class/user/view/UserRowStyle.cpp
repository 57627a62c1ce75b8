/*
 * Recolours a row's title and value through each label's palette, changing only the WindowText
 * role so the palette's other roles stay; the one-argument form passes the default text colour to
 * the other.
 */
#include "UserRowStyle.h"

#include "base/cell/BaseTextCell.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

namespace UserRowStyle {

namespace {
void colour(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}
} // namespace

void apply(BaseTextCell *cell, const QColor &titleColor)
{
    colour(cell->titleLabel(), titleColor);
    colour(cell->contentLabel(), Palette::subText());
    cell->contentLabel()->setFont(Fonts::system(14));
}

void apply(BaseTextCell *cell)
{
    apply(cell, Palette::text());
}

} // namespace UserRowStyle
