#pragma once

#include "network/model/CommonTypes.h"

#include <QString>

namespace CommonKLineTypes {
// The server's period code ("MINUTE1" ... "MONTH").
QString code(CommonKLineType type);
// Bar length in milliseconds (a month counts 30 days here; live merging uses calendar months instead).
qint64 barLengthMs(CommonKLineType type);
// Date format of the bars' time labels.
QString dateFormat(CommonKLineType type);
// Start of the bar period after the one that starts at `barStart` (UTC; calendar months for a month bar).
qint64 nextBarStart(qint64 barStartMs, CommonKLineType type);
// Start of the period that holds `timeMs`, on the grid of periods that runs through `anchorMs` (the open time of
// a server bar), so a new live bar keeps the server's alignment.
qint64 periodStart(qint64 timeMs, qint64 anchorMs, CommonKLineType type);
} // namespace CommonKLineTypes
