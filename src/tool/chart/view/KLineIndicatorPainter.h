#pragma once

#include "tool/chart/CommonKLineIndicator.h"

class YYPainterProtocol;

namespace CommonKLineIndicators {
// The painter that draws an indicator.
const YYPainterProtocol *painter(CommonKLineIndicator indicator);
} // namespace CommonKLineIndicators
