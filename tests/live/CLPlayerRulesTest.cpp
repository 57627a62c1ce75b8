/*
 * Pins the player's plain decision rules without a widget or a media engine. The rules are checked
 * mainly through tables whose rows hold the inputs and the expected result, and SCOPED_TRACE names
 * the row in a failure. An empty std::optional in an expected column means that the rule asks for
 * no change, which differs from false. No row relies on the one before it. Several rows sit
 * exactly on a limit or just past it, so moving that limit breaks a row.
 */
#include "tool/player/model/CLPlayerRules.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Seconds are rounded up before they are split, so 59.2 becomes 60 and shows as 01:00. The hour
// field appears at 3600, and hours do not wrap: 360000 / 3600 = 100. NaN, infinity and negative
// input fall back to 00:00.
TEST(CLPlayerRules, TimeLabels)
{
    struct Row
    {
        const char *label;
        double seconds;
        QString text;
    } rows[] = {{"zero", 0, QStringLiteral("00:00")},
                {"rounded up", 59.2, QStringLiteral("01:00")},
                {"last minute-second form", 3599, QStringLiteral("59:59")},
                {"an hour", 3600, QStringLiteral("01:00:00")},
                {"mixed", 3725, QStringLiteral("01:02:05")},
                {"a hundred hours", 360000, QStringLiteral("100:00:00")},
                {"not a number", std::nan(""), QStringLiteral("00:00")},
                {"infinite", std::numeric_limits<double>::infinity(), QStringLiteral("00:00")},
                {"negative", -5, QStringLiteral("00:00")}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(CLPlayerRules::timeText(r.seconds), r.text);
    }
    // For a finite value this large no exact text is pinned; it only has to give some label.
    EXPECT_FALSE(CLPlayerRules::timeText(1e300).isEmpty());
}

TEST(CLPlayerRules, TopBarRule)
{
    using St = CLPlayerTopBarHiddenStyle;
    using Sc = CLPlayerScreenState;
    struct Row
    {
        const char *label;
        St style;
        Sc state;
        // Empty while the screen animates: even the always style gives no answer then, and the bar
        // keeps the visibility it had.
        std::optional<bool> hidden;
    } rows[] = {{"default, small", St::onlySmall, Sc::small, true},
                {"default, full screen", St::onlySmall, Sc::fullScreen, false},
                {"never, small", St::never, Sc::small, false},
                {"always, full screen", St::always, Sc::fullScreen, true},
                {"animating keeps it", St::always, Sc::animating, std::nullopt}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(CLPlayerRules::topBarHidden(r.style, r.state), r.hidden);
    }
}

// sliderEnabled has a definite value in each row, while the other four effects may be empty and
// then leave things as an earlier state put them. Pause, for example, enables the slider and
// deselects the play button but says nothing about the failure notice, the loading indicator or
// the mask.
TEST(CLPlayerRules, PlayStateTable)
{
    using S = CLPlayerPlayState;
    struct Row
    {
        S state;
        bool slider;
        // The order must match the braces below: these four share one type, so swapped columns
        // would still compile.
        std::optional<bool> fail, play, loading, clearsMask;
    } rows[] = {{S::unknow, false, false, false, true, std::nullopt},
                {S::readyToPlay, true, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                {S::playing, true, false, true, false, true},
                {S::buffering, true, false, std::nullopt, true, std::nullopt},
                {S::failed, false, true, std::nullopt, false, std::nullopt},
                {S::pause, true, std::nullopt, false, std::nullopt, std::nullopt},
                {S::ended, true, false, false, false, false}};
    for (const Row &r : rows) {
        SCOPED_TRACE(CLPlayerRules::stateName(r.state).toStdString());
        const auto e = CLPlayerRules::effectOf(r.state);
        EXPECT_EQ(e.sliderEnabled, r.slider);
        EXPECT_EQ(e.failVisible, r.fail);
        EXPECT_EQ(e.playSelected, r.play);
        EXPECT_EQ(e.loadingRuns, r.loading);
        EXPECT_EQ(e.clearsMask, r.clearsMask);
    }
}

TEST(CLPlayerRules, SliderHitAreas)
{
    namespace Sl = CLPlayerRules::Slider;
    EXPECT_EQ(Sl::trackRect(QRectF(0, 0, 200, 30)).height(), 2);
    // The thumb's lane is the track widened by 6 at each end: 10 - 6 = 4 and 200 + 12 = 212. A
    // 14-point thumb can thus travel 212 - 14 = 198, two less than the track's width.
    EXPECT_EQ(Sl::thumbTrack(QRectF(10, 14, 200, 2)), QRectF(4, 14, 212, 2));
    const QRectF zero;
    // The thumb spans x 100 to 114 and can be grabbed from up to 30 beside it, so 70 and 144 count
    // and 69 does not. The empty rectangle above is a thumb not laid out yet, measured from the
    // origin.
    const QRectF thumb(100, 0, 14, 14);
    struct Row
    {
        const char *label;
        QRectF last;
        QPointF p;
        bool inside;
    } rows[] = {{"unlaid: 30 to the left", zero, {-30, 0}, true},
                {"unlaid: 39 below", zero, {0, 39.9}, true},
                {"unlaid: 40 below", zero, {0, 40}, false},
                {"30 left of the thumb", thumb, {70, 5}, true},
                {"31 left of the thumb", thumb, {69, 5}, false},
                {"30 right of the thumb", thumb, {144, 5}, true},
                {"40 above", thumb, {105, -40}, true},
                {"41 above", thumb, {105, -41}, false}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(Sl::pointInside(r.last, r.p), r.inside);
    }
    // claims is wider sideways than pointInside: x = 5 lies 95 left of the thumb and is still
    // accepted. Upwards it reaches 15, and x = 200 is already outside a width of 200.
    EXPECT_TRUE(Sl::claims(200, thumb, {5, -15}));
    EXPECT_FALSE(Sl::claims(200, thumb, {5, -16}));
    EXPECT_FALSE(Sl::claims(200, thumb, {200, 0}));
}

TEST(CLPlayerRules, FractionsAndThePanelsChoices)
{
    // A zero total and a NaN position both give 0 instead of an unusable quotient; other results
    // are clamped, so 15 / 10 gives 1.
    EXPECT_EQ(CLPlayerRules::fraction(5, 0), 0);
    EXPECT_EQ(CLPlayerRules::fraction(std::nan(""), 10), 0);
    EXPECT_EQ(CLPlayerRules::fraction(15, 10), 1);
    EXPECT_EQ(CLPlayerRules::fraction(-1, 10), 0);
    QStringList titles;
    for (float r : CLPlayerRules::rates())
        titles << CLPlayerRules::rateTitle(r);
    EXPECT_EQ(titles, (QStringList{"0.5", "0.75", "1.0", "1.25", "1.5", "1.75", "2.0"}));
    // Each fill-mode label names its own mode.
    const auto &g = CLPlayerRules::gravities();
    // Fatal on a mismatch, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(g[0].textKey, QStringLiteral("Living_Player_Fit"));
    EXPECT_EQ(g[0].mode, CLVideoGravity::resizeAspect);
    EXPECT_EQ(g[1].textKey, QStringLiteral("Living_Player_Fill"));
    EXPECT_EQ(g[1].mode, CLVideoGravity::resizeAspectFill);
    EXPECT_EQ(g[2].textKey, QStringLiteral("Living_Player_Stretch"));
    EXPECT_EQ(g[2].mode, CLVideoGravity::resize);
}

// Horizontal needs a sideways speed strictly greater than the vertical one, signs ignored, so
// equal speeds and standing still count as vertical. For a vertical pan x then picks the side:
// half of 812 is 406, and 406 itself is right.
TEST(CLPlayerRules, PanDirectionAndStep)
{
    struct Row
    {
        const char *label;
        QPointF velocity;
        double x;
        CLPanDirection direction;
    } rows[] = {{"sideways", {300, -100}, 100, CLPanDirection::horizontal},
                {"up on the left half", {100, -300}, 100, CLPanDirection::leftVertical},
                {"down on the right half", {-100, 300}, 500, CLPanDirection::rightVertical},
                {"the middle counts as right", {0, 300}, 406, CLPanDirection::rightVertical},
                {"diagonal counts as vertical", {200, 200}, 10, CLPanDirection::leftVertical},
                {"standing still", {0, 0}, 10, CLPanDirection::leftVertical}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(CLPlayerRules::panDirection(r.velocity, r.x, 812), r.direction);
    }
    // Upwards raises, faster changes more.
    EXPECT_DOUBLE_EQ(CLPlayerRules::panStep(-500), 0.05);
    // The step is the velocity divided by -10000, since y grows downwards: 2000 / -10000 = -0.2.
    EXPECT_DOUBLE_EQ(CLPlayerRules::panStep(2000), -0.2);
    EXPECT_DOUBLE_EQ(CLPlayerRules::panStep(0), 0);
}

TEST(CLPlayerRules, DeviceTurns)
{
    struct Row
    {
        const char *label;
        // A plain int, so that a number with no orientation behind it, such as 42, can be passed
        // in; it must cause no turn.
        int orientation;
        CLOrientationTurn turn;
    } rows[] = {{"unknown", 0, CLOrientationTurn::none},
                {"portrait", 1, CLOrientationTurn::exit},
                {"upside down", 2, CLOrientationTurn::none},
                {"landscape left", 3, CLOrientationTurn::enterLeft},
                {"landscape right", 4, CLOrientationTurn::enterRight},
                {"face up", 5, CLOrientationTurn::none},
                {"face down", 6, CLOrientationTurn::none},
                {"out of range", 42, CLOrientationTurn::none}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(CLPlayerRules::orientationTurn(r.orientation), r.turn);
    }
    // Turned right, the picture is shown turned left; the left side and the button get the right-hand stage.
    EXPECT_TRUE(CLPlayerRules::presentsLeftController(CLAnimationOrientation::right));
    EXPECT_FALSE(CLPlayerRules::presentsLeftController(CLAnimationOrientation::left));
    EXPECT_FALSE(CLPlayerRules::presentsLeftController(CLAnimationOrientation::fullRight));
}

} // namespace
