#pragma once

#include "class/live/model/LiveType.h"

class EdgeLabel;
class QWidget;

// The small coloured tag a live entry carries: "Living", "Notice" or "Playback".
namespace LiveTagLabel {
EdgeLabel *make(LiveType type, QWidget *parent);
// Changes an existing tag's text and colour in place.
void apply(EdgeLabel *label, LiveType type);
} // namespace LiveTagLabel
