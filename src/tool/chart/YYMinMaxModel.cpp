#include "YYMinMaxModel.h"

#include <algorithm>
#include <cmath>

void YYMinMaxModel::combine(const YYMinMaxModel &other)
{
    min = std::min(min, other.min);
    max = std::max(max, other.max);
}

YYMinMaxModel YYMinMaxModel::widenedForMapping() const
{
    if (!std::isfinite(min) || !std::isfinite(max))
        return YYMinMaxModel{0, 1};
    if (max > min)
        return *this;
    // Flat (or inverted, from a range that never saw a value): centre the value with a small relative margin.
    const double centre = (min + max) / 2;
    const double pad = centre != 0 ? std::abs(centre) * 0.01 : 1.0;
    return YYMinMaxModel{centre - pad, centre + pad};
}
