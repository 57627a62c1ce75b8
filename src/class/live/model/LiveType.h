#pragma once

#include <QString>

// The kind of a live room and of the tag the lists put on an entry.
enum class LiveType { live, broadcast, playback };

namespace LiveTypes {
// The text key of the kind's tag.
QString tagTitleKey(LiveType type);
QString tagTitle(LiveType type);
} // namespace LiveTypes
