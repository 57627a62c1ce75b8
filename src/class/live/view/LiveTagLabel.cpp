/*
 * Builds the tag of a live entry and switches its kind: make() sets the look that the kinds share,
 * then leaves text and colour to apply(), which also works on a tag already on screen.
 */
#include "LiveTagLabel.h"

#include "base/view/label/EdgeLabel.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

namespace LiveTagLabel {

namespace {
QColor colorOf(LiveType type)
{
    switch (type) {
    case LiveType::live:
        return Palette::theme();
    case LiveType::broadcast:
        return Palette::rgb(0xEF9021);
    case LiveType::playback:
        return Palette::rgb(0x000000, 0.5);
    }
    // For a value outside the three cases: it gets the colour of a live entry.
    return Palette::theme();
}
} // namespace

EdgeLabel *make(LiveType type, QWidget *parent)
{
    auto *label = new EdgeLabel(parent);
    label->setObjectName(QStringLiteral("liveTag"));
    label->setEdge(QMarginsF(8, 2, 8, 2));
    label->setFont(Fonts::system(12));
    label->setTextColor(Palette::whiteText());
    label->setCornerRadius(4);
    label->setAlignment(Qt::AlignCenter);
    apply(label, type);
    return label;
}

void apply(EdgeLabel *label, LiveType type)
{
    if (!label)
        return;
    label->setText(LiveTypes::tagTitle(type));
    label->setBackgroundColor(colorOf(type));
    // Titles differ in length, so the size follows the new text.
    label->sizeToFit();
}

} // namespace LiveTagLabel
