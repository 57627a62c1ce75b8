/*
 * Checks two pieces of shared device state: the orientation, with its quarter turns and change
 * signal, and the system volume, which is kept between 0 and 1. Both are single objects, so the
 * tests set a known start before they count signals.
 */
#include "platform/DeviceLevel.h"
#include "platform/DeviceOrientation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DeviceOrientationTest, AQuarterTurnGoesRoundTheFourSides)
{
    using O = DeviceOrientation;
    // The left column forms a ring: portrait, landscapeLeft, portraitUpsideDown, landscapeRight
    // and back to portrait. The right column walks it the other way.
    struct Row
    {
        const char *label;
        O::Orientation from;
        O::Orientation left;
        O::Orientation right;
    } rows[] = {{"upright", O::portrait, O::landscapeLeft, O::landscapeRight},
                {"landscape left", O::landscapeLeft, O::portraitUpsideDown, O::portrait},
                {"upside down", O::portraitUpsideDown, O::landscapeRight, O::landscapeLeft},
                {"landscape right", O::landscapeRight, O::portrait, O::portraitUpsideDown},
                {"flat counts as upright", O::faceUp, O::landscapeLeft, O::landscapeRight},
                {"unknown counts as upright", O::unknown, O::landscapeLeft, O::landscapeRight}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(O::turned(r.from, true), r.left);
        EXPECT_EQ(O::turned(r.from, false), r.right);
    }
}

TEST(DeviceOrientationTest, OnlyAChangeIsAnnounced)
{
    DeviceOrientation &device = DeviceOrientation::shared();
    // Set before the spy exists, so that a change left over from earlier is not counted.
    device.setOrientation(DeviceOrientation::portrait);
    QSignalSpy spy(&device, &DeviceOrientation::orientationDidChange);
    device.setOrientation(DeviceOrientation::portrait);
    device.setOrientation(DeviceOrientation::landscapeRight);
    device.setOrientation(DeviceOrientation::portrait);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).value<DeviceOrientation::Orientation>(), DeviceOrientation::landscapeRight);
}

TEST(DeviceLevelTest, StaysBetweenZeroAndOne)
{
    DeviceLevel &level = DeviceLevel::systemVolume();
    level.setValue(0.5);
    QSignalSpy spy(&level, &DeviceLevel::changed);
    // The rows build on each other: the last two keep 0.0 because the row before them left it
    // there.
    struct Row
    {
        const char *label;
        double set;
        double kept;
    } rows[] = {{"inside", 0.25, 0.25},
                {"above one", 1.7, 1.0},
                {"below zero", -0.2, 0.0},
                {"not a number keeps the last", std::numeric_limits<double>::quiet_NaN(), 0.0},
                {"infinite keeps the last", std::numeric_limits<double>::infinity(), 0.0}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        level.setValue(r.set);
        EXPECT_DOUBLE_EQ(level.value(), r.kept);
    }
    // The three changes are 0.5 to 0.25, to 1.0 and to 0.0; the two values that are not finite
    // announce nothing.
    EXPECT_EQ(spy.count(), 3);
    level.setValue(1.0);
}

} // namespace
