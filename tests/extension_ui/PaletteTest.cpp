/*
 * Guards the look of the interface: fixed palette colours, the selectable rise and fall schemes,
 * width scaling and font fallback. The scheme passes through two places, a stored index and the
 * current scheme, and a reload carries the first into the second. Because the store, the current
 * scheme and the font family check are shared by the process, the tests that change them put them
 * back at the end.
 */
#include "extension/ui/Palette.h"
#include "extension/ui/ColorOC.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/RiseFallColor.h"
#include "platform/UserDefaults.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

QString hex(const QColor &color)
{
    // HexRgb leaves out the alpha, so opacity needs its own check. QColor writes lower-case
    // digits, hence the conversion before comparing with the tables.
    return color.name(QColor::HexRgb).toUpper();
}

// Puts a scheme index in the store and applies it; restores scheme 0 afterwards.
class RiseFallColorTest : public ::testing::Test
{
protected:
    void apply(qint64 index)
    {
        // The index has to be stored before the reload, as the reload is what makes it current.
        UserDefaults::standard().setInteger(RiseFallColor::storageKey(), index);
        RiseFallColor::reload();
    }
    void TearDown() override
    {
        // Removing the key is not enough: without the reload the last scheme applied would stay
        // current for the next test.
        UserDefaults::standard().remove(RiseFallColor::storageKey());
        RiseFallColor::reload();
    }
};

TEST(PaletteTest, MembersHaveTheirValues)
{
    struct Row
    {
        const char *name;
        QColor color;
        const char *hex;
    };
    const Row rows[] = {
        {"background", Palette::background(), "#FFFFFF"},
        {"lightBackground", Palette::lightBackground(), "#F8FAFF"},
        {"theme", Palette::theme(), "#4F61C0"},
        {"text", Palette::text(), "#2A314D"},
        {"subText", Palette::subText(), "#AFB3C0"},
        {"red", Palette::red(), "#DB3E5C"},
        {"green", Palette::green(), "#00B18D"},
        {"blue", Palette::blue(), "#4479FC"},
        {"line", Palette::line(), "#EBECF3"},
        {"amber", Palette::amber(), "#FF9500"},
        {"disabledTheme", Palette::disabledTheme(), "#DCDFED"},
        {"border", Palette::border(), "#DEDDE5"},
        {"separator", Palette::separator(), "#EBECF3"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(hex(row.color), QString::fromLatin1(row.hex)) << row.name;
        EXPECT_EQ(row.color.alpha(), 255) << row.name;
    }
}

TEST(PaletteTest, TranslucentMembersKeepTheirComponents)
{
    // QColor holds a component in 16 bits, where 0.5 has no exact form, so the alphas given as
    // fractions are compared with a tolerance.
    EXPECT_NEAR(Palette::mask().alphaF(), 0.6, 1e-4);
    EXPECT_EQ(Palette::mask().red(), 238);
    EXPECT_NEAR(Palette::lightBlue().alphaF(), 0.5, 1e-4);
    // hex ignores alpha, so this says that lightBlue is the same blue, merely half transparent.
    EXPECT_EQ(hex(Palette::lightBlue()), hex(Palette::blue()));
    // The highest of the three bytes is red and the lowest is blue.
    EXPECT_EQ(Palette::rgb(0x123456), QColor(0x12, 0x34, 0x56));
    // The kit's covers keep the 8-bit alphas they were drawn with.
    EXPECT_EQ(Palette::dimOverlay(), QColor(0, 0, 0, 102));
    EXPECT_EQ(Palette::toastBackground(), QColor(0x2A, 0x31, 0x4D, 230));
    EXPECT_EQ(Palette::pressedOverlay(), QColor(0, 0, 0, 18));
}

TEST_F(RiseFallColorTest, SchemesColourRiseAndFall)
{
    struct Row
    {
        qint64 stored;
        const char *increase;
        const char *decrease;
        QColor lightIncrease;
        QColor lightDecrease;
    };
    // Indexes 0 to 3 choose the four schemes; 7 and -1 lie outside and fall back to scheme 0. The
    // light colours in the table are evaluated before a row is applied, so they must not depend on
    // the current scheme.
    const Row rows[] = {
        {0, "#00B18D", "#DB3E5C", Palette::lightGreen(), Palette::lightRed()},
        {1, "#DB3E5C", "#00B18D", Palette::lightRed(), Palette::lightGreen()},
        {2, "#4479FC", "#DB3E5C", Palette::lightBlue(), Palette::lightRed()},
        {3, "#DB3E5C", "#4479FC", Palette::lightRed(), Palette::lightBlue()},
        {7, "#00B18D", "#DB3E5C", Palette::lightGreen(), Palette::lightRed()},
        {-1, "#00B18D", "#DB3E5C", Palette::lightGreen(), Palette::lightRed()},
    };
    for (const Row &row : rows) {
        apply(row.stored);
        // Fetched after apply, so that the comparisons below see the scheme of this row.
        const RiseFallColor &scheme = RiseFallColor::current();
        EXPECT_EQ(hex(ColorOC::increase()), QString::fromLatin1(row.increase)) << "stored " << row.stored;
        EXPECT_EQ(hex(ColorOC::decrease()), QString::fromLatin1(row.decrease)) << "stored " << row.stored;
        // Palette::decrease follows the scheme, unlike Palette::red, which is checked further
        // down.
        EXPECT_EQ(Palette::decrease(), scheme.decrease) << "stored " << row.stored;
        EXPECT_EQ(scheme.lightIncrease, row.lightIncrease) << "stored " << row.stored;
        EXPECT_EQ(scheme.lightDecrease, row.lightDecrease) << "stored " << row.stored;
        // Errors and badges keep the fixed red under every scheme.
        EXPECT_EQ(hex(Palette::red()), QStringLiteral("#DB3E5C")) << "stored " << row.stored;
    }
}

TEST_F(RiseFallColorTest, StoredIndexIsReadOnlyOnReload)
{
    apply(0);
    // Storing alone must leave the current scheme as it is, so scheme 0 still applies until the
    // reload.
    RiseFallColor::storeIndex(3);
    EXPECT_EQ(RiseFallColor::current(), RiseFallColor::scheme(0));
    RiseFallColor::reload();
    EXPECT_EQ(RiseFallColor::current(), RiseFallColor::scheme(3));
    EXPECT_EQ(RiseFallColor::storedIndex(), 3);
}

TEST(MetricsTest, WidthScaleFollowsTheScreenWidth)
{
    // The scale is the width over the design width of 375: 320 / 375 = 0.853333 and 414 / 375 =
    // 1.104. The Max1 form caps the result at 1, so it shrinks on narrow screens but does not grow
    // on wide ones.
    EXPECT_NEAR(Metrics::widthScaleFor(320), 0.853333, 1e-6);
    EXPECT_NEAR(Metrics::widthScaleMax1For(320), 0.853333, 1e-6);
    EXPECT_NEAR(Metrics::widthScaleFor(414), 1.104, 1e-9);
    EXPECT_EQ(Metrics::widthScaleMax1For(414), 1.0);
    // One physical pixel at a device ratio of 3 is a third of a logical unit.
    EXPECT_NEAR(Metrics::onePixelFor(3), 1.0 / 3.0, 1e-12);
    // The default device is the design width.
    EXPECT_EQ(Metrics::kScreenWidth(), 375.0);
    EXPECT_EQ(Metrics::kWidthScale(), 1.0);
    EXPECT_GT(Metrics::kOnePixel(), 0.0);
}

TEST(FontsTest, MissingFamiliesFallBackToTheSystemFont)
{
    // Pretends that no family is installed, so the outcome does not depend on the fonts of the
    // machine.
    Fonts::setFamilyCheck([](const QString &) { return false; });
    const QFont din = Fonts::din(16);
    EXPECT_EQ(din.pixelSize(), 16);
    // The fallback replaces the family alone; the size and the bold weight asked for must survive.
    EXPECT_EQ(din.weight(), QFont::Bold);
    EXPECT_EQ(din.family(), Fonts::system(16).family());
    const QFont measured = Fonts::pingFang(12);
    EXPECT_EQ(measured.pixelSize(), 12);
    EXPECT_EQ(measured.weight(), QFont::Normal);

    // Now a single family is reported as present, and din has to pick it up although the earlier
    // calls fell back.
    Fonts::setFamilyCheck([](const QString &family) { return family == Fonts::dinFamily; });
    EXPECT_EQ(Fonts::din(13).family(), Fonts::dinFamily);
    EXPECT_EQ(Fonts::din(13).pixelSize(), 13);
    // Drops the fake check, which would otherwise remain in force for later tests.
    Fonts::setFamilyCheck({});
}

} // namespace
