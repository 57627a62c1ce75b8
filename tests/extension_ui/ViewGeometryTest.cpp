/*
 * Pins down the ViewGeometry helpers with exact numbers, so a changed sign, side or order shows up
 * as a failed comparison. The tests share no state. Edge insets are written top, left, bottom,
 * right.
 */
#include "extension/ui/ViewGeometry.h"
#include "extension/ui/Palette.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace ViewGeometry;

TEST(ViewGeometryTest, HexStringOfPaletteColours)
{
    struct Row
    {
        const char *name;
        QColor color;
        const char *expected;
    };
    // Alpha goes last and is written only when the colour is not opaque: mask gives eight digits,
    // theme six. Small channels keep their leading zero, as in #010203.
    const Row rows[] = {
        {"theme", Palette::theme(), "#4F61C0"},
        {"mask", Palette::mask(), "#EEEEEE99"},
        {"lightBlue", Palette::lightBlue(), "#4479FC7F"},
        {"background", Palette::background(), "#FFFFFF"},
        {"black", QColor(0, 0, 0), "#000000"},
        {"one step", QColor(1, 2, 3), "#010203"},
    };
    for (const Row &row : rows) {
        const auto text = hexString(row.color);
        ASSERT_TRUE(text.has_value()) << row.name;
        EXPECT_EQ(*text, QString::fromLatin1(row.expected)) << row.name;
    }
    EXPECT_FALSE(hexString(QColor()).has_value());
}

TEST(ViewGeometryTest, ButtonInsetsPlaceTheTitle)
{
    const QSizeF title(40, 17);
    const QRectF image(0, 0, 12, 12);
    const ButtonInsets left = arrangeWithTitleSize(title, image, Position::left, 10);
    EXPECT_EQ(left.title, (EdgeInsets{0, -24, 0, 0}));
    // 90 is twice the title width plus the spacing, 2 * 40 + 10; the 24 above is twice the image
    // width.
    EXPECT_EQ(left.image, (EdgeInsets{0, 0, 0, -90}));
    EXPECT_EQ(left.content, (EdgeInsets{0, 0, 0, 5}));
    const ButtonInsets top = arrangeWithTitleSize(title, image, Position::top, 10);
    // 39 is 17 + 12 + 10, the two heights and the spacing; the 22 below is 12 + 10.
    EXPECT_EQ(top.title, (EdgeInsets{-39, -12, 0, 0}));
    EXPECT_EQ(top.content, (EdgeInsets{22, -6, 0, -6}));
    const ButtonInsets bottom = arrangeWithTitleSize(title, image, Position::bottom, 10);
    EXPECT_EQ(bottom.title, (EdgeInsets{39, -12, 0, 0}));
    EXPECT_EQ(bottom.content, (EdgeInsets{0, -6, 22, -6}));
    EXPECT_EQ(arrangeWithTitleSize(title, image, Position::right, 10).title, (EdgeInsets{0, 0, 0, -10}));
}

TEST(ViewGeometryTest, BadgeSitsOnTheTopRightCorner)
{
    // The unread-messages dot: diameter 8, dx 2, dy -2 on a 24-point button at (100, 50).
    const QRectF dot = badgeFrame(QRectF(100, 50, 24, 24), 8, 2, -2);
    // The centre is the button's corner (124, 50) moved to (126, 48); the radius of 4 reaches out
    // from there.
    EXPECT_DOUBLE_EQ(dot.right(), 124 + 4 + 2);
    EXPECT_DOUBLE_EQ(dot.top(), 50 - 2 - 4);
    EXPECT_EQ(dot.size(), QSizeF(8, 8));
}

TEST(ViewGeometryTest, HairlinesShakeAndGradients)
{
    const QSizeF container(375, 50);
    const EdgeInsets insets{1, 15, 2, 10};
    EXPECT_EQ(makeTopHairline(container, insets, 0.5), QRectF(15, 1, 350, 0.5));
    // The line ends where the inset begins: 50 - 2 - 0.5 = 47.5. The width is 375 - 15 - 10.
    EXPECT_EQ(makeBottomHairline(container, insets, 0.5), QRectF(15, 47.5, 350, 0.5));

    const std::array<double, 9> expected{-10, 10, -10, 10, -5, 5, -2.5, 2.5, 2.5};
    EXPECT_EQ(shakeOffsets(10), expected);

    EXPECT_EQ(gradientPoints(GradientDirection::leftToRight), std::make_pair(QPointF(0, 0), QPointF(1, 0)));
    EXPECT_EQ(gradientPoints(GradientDirection::bottomLeftToTopRight), std::make_pair(QPointF(0, 1), QPointF(1, 0)));
}
