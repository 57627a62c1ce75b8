/*
 * Checks the pure arithmetic behind the chart view: scroll offsets, the visible bars, price to
 * height mapping, axis labels and pinch zoom. Most cases use bars 5 wide with a gap of 1 in a view
 * 300 wide, so a slot is 6 and results can be followed by hand. A pinch takes two calls that share
 * a PinchState: pinchBegin records the bar under the fingers, then pinchStep changes the bar width
 * and gives the new offset.
 */
#include "tool/chart/YYKlineViewGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace YYKlineViewGeometry;

namespace {
YYKlineBarGeometry bars(double w, double g)
{
    YYKlineBarGeometry out;
    out.setkLineWith(w);
    out.setkLineGap(g);
    return out;
}
} // namespace

TEST(GeometryTest, HundredBarsFollowTheNewestBar)
{
    const YYKlineBarGeometry g = bars(5, 1);
    // 100 slots of 6 less the gap after the last bar: 600 - 1 = 599.
    EXPECT_EQ(contentWidth(100, g), 599);
    EXPECT_EQ(contentWidth(0, g), 0);
    const double offset = followOffset(100, g, 300, 0);
    // The content overhangs the view by 599 - 300 = 299, and the followed position lies 12
    // further, leaving room at the right of the newest bar.
    EXPECT_EQ(offset, 311);
    const Slice slice = visibleSlice(offset, 100, g, 300);
    // 311 / 6 is 51.8, so drawing starts at bar 51, partly off the left edge, and the 49 bars left
    // run to the end.
    EXPECT_EQ(slice, (Slice{51, 49}));
    EXPECT_EQ(double(slice.start) * g.slot() - offset, -5); // x0 of the draw pass
}

TEST(GeometryTest, RedrawKeepsOrFollowsTheScrollPosition)
{
    const YYKlineBarGeometry g = bars(5, 1);
    struct Case
    {
        const char *label;
        qsizetype n;
        double current;
        double expected;
    };
    // Following leaves a reader of older bars alone at 100 but pulls 295 to the end. An offset of
    // 0 counts as not yet scrolled. Ten bars take 59 of 300 and stay at 0. One more bar moves the
    // end by a slot, from 311 to 317.
    for (const Case &c :
         {Case{"scrolled back to older bars", 100, 100, 100}, Case{"within 20 of the end", 100, 295, 311},
          Case{"exactly at the start", 100, 0, 311}, Case{"fewer bars than the view", 10, 0, 0},
          Case{"one new bar while at the end", 101, 311, 317}}) {
        EXPECT_EQ(followOffset(c.n, g, 300, c.current), c.expected) << c.label;
    }
}

TEST(GeometryTest, VisibleSliceAndBarUnderAPosition)
{
    const YYKlineBarGeometry g = bars(5, 1);
    struct Case
    {
        const char *label;
        double offset;
        qsizetype n;
        Slice slice;
    };
    // A full view takes 300 / 6 + 1 = 51 bars, the extra one covering a partly hidden edge bar.
    // Past the end, 700 / 6 gives start 116 and the count stops at 0 instead of going negative.
    for (const Case &c : {Case{"start", 0, 100, {0, 51}}, Case{"negative offset counts as 0", -30, 100, {0, 51}},
                          Case{"few bars", 0, 10, {0, 10}}, Case{"beyond the end", 700, 100, {116, 0}},
                          Case{"no bars", 0, 0, {0, 0}}}) {
        EXPECT_EQ(visibleSlice(c.offset, c.n, g, 300), c.slice) << c.label;
    }
    // 17.9 / 6 is 2.98, and the fraction is dropped.
    EXPECT_EQ(barIndexAt(17.9, 100, g), 2);
    EXPECT_EQ(barIndexAt(6000, 100, g), 99); // beyond the last bar
    EXPECT_EQ(barIndexAt(3, 0, g), -1);
    // Two slots of 6 plus half a bar: 12 + 2.5.
    EXPECT_EQ(barCenterX(2, g), 14.5);
}

TEST(GeometryTest, VerticalMappingNeverDividesByZero)
{
    // Heights grow downward, so the maximum maps to 0 and the minimum to the full height.
    EXPECT_EQ(yForValue(5, {0, 10}, 100), 50);
    EXPECT_EQ(yForValue(10, {0, 10}, 100), 0);
    EXPECT_EQ(yForValue(0, {0, 10}, 100), 100);
    // A flat range (one bar, a flat slice, an all-zero MACD) maps its value to the middle.
    for (const YYMinMaxModel r : {YYMinMaxModel{1.1, 1.1}, YYMinMaxModel{0, 0}, YYMinMaxModel{-0.0, 0.0}}) {
        const double y = yForValue(r.max, r, 100);
        EXPECT_TRUE(std::isfinite(y));
        EXPECT_NEAR(y, 50, 1e-9);
    }
}

TEST(GeometryTest, ValueAxisLabels)
{
    EXPECT_EQ(axisLabelCount(300), 7);
    // Seven intervals need eight values, as both ends are included; here they run from 7 down to 0
    // in steps of 1. A count of 0 gives an empty list.
    EXPECT_EQ(axisValues({0, 7}, 300).size(), 8);
    EXPECT_EQ(axisLabelCount(39), 0);
    EXPECT_TRUE(axisValues({0, 7}, 39).isEmpty());
    EXPECT_EQ(axisValues({0, 7}, 300).front(), 7);
    EXPECT_EQ(axisValues({0, 7}, 300).back(), 0);
    struct Case
    {
        double value;
        const char *text;
    };
    // Large values are divided and given a unit: 56789 / 10000 = 5.6789 shows as 5.68. Of the
    // smaller ones, 12.3456 keeps two decimals and 1.08543 gets six.
    for (const Case &c : {Case{123456789, "1.23\u4EBF"}, Case{56789, "5.68\u4E07"}, Case{12.3456, "12.35"},
                          Case{1.08543, "1.085430"}, Case{-0.5, "-0.500000"}}) {
        EXPECT_EQ(axisText(c.value), QString::fromUtf8(c.text)) << c.value;
    }
}

TEST(GeometryTest, PinchSteps)
{
    struct Case
    {
        const char *label;
        double width;
        qsizetype n;
        double centerX;
        double offset;
        double scale;
        bool applied;
        double newWidth;
    };
    // The scale only picks the direction; the step is fixed at 1.07 or 0.93. So 5 becomes 5.35 at
    // scale 1.05, and 19.5 would become 20.865 but stops at 20. A step that is not applied returns
    // no offset and leaves the width alone.
    const Case cases[] = {
        {"out from 19.5 clamps to 20", 19.5, 1000, 150, 3000, 1.1, true, 20},
        {"in at the narrowest does nothing", 0.2, 1000, 150, 0, 0.5, false, 0.2},
        {"small change does nothing", 5, 1000, 150, 3000, 1.015, false, 5},
        {"out multiplies by 1.07", 5, 1000, 150, 3000, 1.05, true, 5.35},
        {"in multiplies by 0.93", 5, 1000, 150, 3000, 0.9, true, 4.65},
    };
    for (const Case &c : cases) {
        YYKlineBarGeometry g = bars(c.width, 1);
        PinchState state;
        pinchBegin(state, c.centerX, c.offset, g);
        const std::optional<double> offset = pinchStep(state, c.scale, c.n, 300, g);
        EXPECT_EQ(offset.has_value(), c.applied) << c.label;
        EXPECT_NEAR(g.kLineWidth, c.newWidth, 1e-9) << c.label;
    }

    // The bar under the centre stays there, to the nearest slot.
    YYKlineBarGeometry g = bars(5, 1);
    PinchState state;
    pinchBegin(state, 150, 3000, g);
    // (3000 + 150) / 6 = 525, the bar under the centre.
    EXPECT_EQ(state.index, 525);
    const double offset = *pinchStep(state, 1.1, 1000, 300, g);
    EXPECT_EQ(state.index, 525);
    // The slot is now 5.35 + 1 = 6.35. Whole slots left of the centre are floor(150 / 6.35) = 23,
    // so bar 502 comes to the left edge.
    EXPECT_NEAR(offset, 6.35 * (525 - std::floor(150 / 6.35)), 1e-9);

    // All bars fit: the oldest bar is pinned to the left edge.
    YYKlineBarGeometry few = bars(5, 1);
    PinchState pinned;
    pinchBegin(pinned, 150, 0, few);
    // Ten slots of 6.35 are far narrower than 300, so there is nothing to scroll and the anchor
    // moves to bar 0 at position 0.
    EXPECT_EQ(*pinchStep(pinned, 1.1, 10, 300, few), 0);
    EXPECT_EQ(pinned.index, 0);
    EXPECT_EQ(pinned.centerX, 0);

    // A new pinch compares against 1.0, not the last pinch's scale.
    YYKlineBarGeometry again = bars(5, 1);
    PinchState second;
    second.rememberedScale = 1.5;
    pinchBegin(second, 150, 3000, again);
    EXPECT_TRUE(pinchStep(second, 1.05, 1000, 300, again).has_value());

    // Too few bars right of the centre: the newest bar goes to the right edge.
    YYKlineBarGeometry end = bars(5, 1);
    PinchState right;
    pinchBegin(right, 280, 5715, end); // bar 999 under the centre of 1000 bars
    pinchStep(right, 1.1, 1000, 300, end);
    EXPECT_EQ(right.index, 999);
    // The anchor moves from 280 to 300, the full width of the view.
    EXPECT_EQ(right.centerX, 300);
}
