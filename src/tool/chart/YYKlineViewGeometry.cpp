/*
 * Converts between bar positions, scroll offsets, values and view coordinates. The functions keep
 * no state of their own: bar count and geometry come in with each call. A pinch spans several
 * calls, so its anchor lives in a PinchState that pinchBegin must fill before pinchStep reads and
 * moves it.
 */
#include "YYKlineViewGeometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace YYKlineViewGeometry {

double contentWidth(qsizetype n, const YYKlineBarGeometry &g)
{
    return n <= 0 ? 0 : double(n) * g.kLineWidth + double(n - 1) * g.kLineGap;
}

double newestOffset(qsizetype n, const YYKlineBarGeometry &g, double viewWidth)
{
    // With 100 bars of width 5, gap 1 and a view of 300 this gives 500 + 101 + 10 - 300 = 311; it
    // is negative while the bars don't fill the view.
    return double(n) * g.kLineWidth + double(n + 1) * g.kLineGap + 10 - viewWidth;
}

double followOffset(qsizetype n, const YYKlineBarGeometry &g, double viewWidth, double currentOffset)
{
    const double target = newestOffset(n, g, viewWidth);
    // Offset 0 counts as not scrolled. For a target of 311, offset 290 stays, while 291 is within
    // 20 and follows.
    if (currentOffset != 0 && target - currentOffset > 20)
        return currentOffset;
    return std::max(target, 0.0);
}

Slice visibleSlice(double offset, qsizetype n, const YYKlineBarGeometry &g, double viewWidth)
{
    const double slot = g.slot();
    if (slot <= 0 || n <= 0)
        return {};
    const auto start = static_cast<qsizetype>(std::floor(std::max(offset, 0.0) / slot));
    if (start >= n)
        return {start, 0};
    // The extra bar covers the one cut off at the left edge: a view of 300 with slot 7 wants 43 +
    // 1 bars.
    const auto wanted = static_cast<qsizetype>(std::ceil(viewWidth / slot)) + 1;
    return {start, std::min(wanted, n - start)};
}

qsizetype barIndexAt(double contentX, qsizetype n, const YYKlineBarGeometry &g)
{
    if (n <= 0 || g.slot() <= 0)
        return -1;
    const auto i = static_cast<qsizetype>(std::abs(std::floor(contentX / g.slot())));
    return std::min(i, n - 1);
}

double barCenterX(qsizetype i, const YYKlineBarGeometry &g)
{
    return double(i) * g.slot() + g.kLineWidth / 2;
}

double yForValue(double value, const YYMinMaxModel &range, double h)
{
    const YYMinMaxModel r = range.widenedForMapping();
    // y grows downwards, so r.min lands on h.
    const double y = h - (value - r.min) * h / r.distance();
    return std::isfinite(y) ? y : h / 2;
}

int axisLabelCount(double h)
{
    return h <= 0 ? 0 : static_cast<int>(h / kAxisLabelSpacing);
}

QList<double> axisValues(const YYMinMaxModel &range, double h)
{
    // A height of 200 gives 5 steps and 6 values; under 40 the count is 0, which must return
    // before the division below.
    const int count = axisLabelCount(h);
    QList<double> values;
    if (count == 0)
        return values;
    const YYMinMaxModel r = range.widenedForMapping();
    for (int i = 0; i <= count; ++i)
        values.append(r.max - i * r.distance() / count);
    return values;
}

AxisUnits axisUnitsFor(const QString &languageCode)
{
    return languageCode.startsWith(u"zh") ? AxisUnits::chinese : AxisUnits::latin;
}

QString axisText(double value, AxisUnits units)
{
    if (units == AxisUnits::chinese) {
        if (value >= 100000000)
            return QString::asprintf("%.2f", value / 100000000) + QStringLiteral("\u4EBF");
        if (value >= 10000)
            return QString::asprintf("%.2f", value / 10000) + QStringLiteral("\u4E07");
    } else {
        if (value >= 1e9)
            return QString::asprintf("%.2f", value / 1e9) + u'B';
        if (value >= 1e6)
            return QString::asprintf("%.2f", value / 1e6) + u'M';
        if (value >= 10000)
            return QString::asprintf("%.2f", value / 1e3) + u'K';
    }
    if (value >= 10)
        return QString::asprintf("%.2f", value);
    return QString::asprintf("%f", value);
}

void pinchBegin(PinchState &state, double centerX, double offset, const YYKlineBarGeometry &g)
{
    state.rememberedScale = 1.0;
    state.centerX = centerX;
    state.index = static_cast<qsizetype>(std::abs(std::floor((centerX + offset) / g.slot())));
}

std::optional<double> pinchStep(PinchState &state, double scale, qsizetype n, double viewWidth, YYKlineBarGeometry &g)
{
    const double delta = scale - state.rememberedScale;
    // The change is measured from the last applied scale, so small moves add up: 1.015 is skipped,
    // then 1.03 takes a step.
    if (std::abs(delta) <= 0.02 || (g.kLineWidth == YYKlineBarGeometry::kMinLineWidth && delta <= 0))
        return std::nullopt;
    const double w = delta > 0 ? g.kLineWidth * 1.07 : g.kLineWidth * 0.93;
    const double slot = w + g.kLineGap;
    // Too few bars right of the anchor to fill the view: pin the newest bar to the right edge
    // instead.
    if ((viewWidth - state.centerX) / slot > double(n - state.index)) {
        state.index = n - 1;
        state.centerX = viewWidth;
    }
    if (double(state.index) * slot < state.centerX) {
        state.index = 0;
        state.centerX = 0;
    }
    if (viewWidth / slot > double(n)) {
        state.index = 0;
        state.centerX = 0;
    }
    g.setkLineWith(w);
    state.rememberedScale = scale;
    if (state.keepsNewest)
        return std::max(0.0, newestOffset(n, g, viewWidth));
    // The setter may clamp the width, so the slot is read again. Index 50 at centerX 100 with slot
    // 7 gives 7 * (50 - 14) = 252.
    const double stored = g.slot();
    return stored * std::trunc(double(state.index) - std::floor(state.centerX / stored));
}

} // namespace YYKlineViewGeometry
