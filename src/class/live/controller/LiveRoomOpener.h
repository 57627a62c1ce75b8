#pragma once

#include "class/live/model/LiveType.h"

#include <QtGlobal>

// Opens the live room of a record on the top screen's navigation stack.
namespace LiveRoomOpener {
void open(qint64 recordId, LiveType type);
} // namespace LiveRoomOpener
