/*
 * Limits the bar width and derives the label spacing: the defaults give 50 / 2 + 1 = 26 bars.
 */
#include "YYKlineBarGeometry.h"

#include <algorithm>
#include <cmath>

void YYKlineBarGeometry::setkLineWith(double width)
{
    // NaN compares false with both limits, so clamp would let it through.
    if (std::isnan(width))
        return;
    kLineWidth = std::clamp(width, kMinLineWidth, kMaxLineWidth);
}

long long YYKlineBarGeometry::timeLabelStep() const
{
    const double step = 50.0 / kLineWidth + kLineGap;
    return std::isfinite(step) ? static_cast<long long>(std::trunc(step)) : 0;
}
