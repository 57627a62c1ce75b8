/*
 * Checks the treasure box of a task list as geometry, time and text, with no widget. The track
 * places the steps and the box, boxFill turns the finished count into a filled fraction of that
 * track and a bubble position, and the countdown turns clock readings passed in by the test into
 * what to show. Because the time is an argument, nothing here waits.
 */
#include "class/task/model/TaskBoxModel.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The track of a 375-point screen: the card's insets leave 315 points.
TaskBoxTrack track(int steps)
{
    // Only the width and the step count are set; the 30-point steps and the 40-point box used in
    // the expected values come from the model's defaults.
    TaskBoxTrack t;
    t.width = 315;
    t.steps = steps;
    return t;
}

} // namespace

TEST(TaskBoxTest, TrackGeometry)
{
    const TaskBoxTrack five = track(5);
    const double g = 125.0 / 6; // (315 - 5 * 30 - 40) / 6
    EXPECT_DOUBLE_EQ(five.gap(), g);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // Five steps leave six gaps, one before each step and one before the box. Step 2 thus
        // starts after two gaps and one step, 2 * g + 30, about 71.67.
        EXPECT_DOUBLE_EQ(five.stepLeft(k), k * g + (k - 1) * 30);
    }
    EXPECT_DOUBLE_EQ(five.boxLeft() + five.boxW, 315); // the box ends on the right edge
    EXPECT_DOUBLE_EQ(five.stepLeft(5) + 30 + g, five.boxLeft());
    EXPECT_DOUBLE_EQ(five.centerY(), 20);
}

TEST(TaskBoxTest, FillAndBubble)
{
    using B = TaskBoxFill::Bubble;
    const double g = 125.0 / 6;
    struct Case
    {
        const char *label;
        int steps;
        int finished;
        double fraction;
        B bubble;
        int bubbleStep;
        bool complete;
    };
    // The fill runs half a gap past the last finished step: three of five gives 10.42 + 3 * 50.83
    // = 162.92 of 315, about 0.517. With all steps done the whole track is filled and the bubble
    // moves to the box with step 0; counts outside 0 to 5 act like the nearest end.
    const std::vector<Case> cases{
        {"none done: half-way into the first gap", 5, 0, (g / 2) / 315, B::hidden, 0, false},
        {"three of five", 5, 3, (g / 2 + (30 + g) * 3) / 315, B::step, 3, false},
        {"one of five", 5, 1, (g / 2 + 30 + g) / 315, B::step, 1, false},
        {"all done", 5, 5, 1, B::box, 0, true},
        {"more done than exist stays on the box", 5, 7, 1, B::box, 0, true},
        {"a negative count is none", 5, -2, (g / 2) / 315, B::hidden, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const TaskBoxFill fill = boxFill(track(c.steps), c.finished);
        EXPECT_NEAR(fill.fraction, c.fraction, 1e-9);
        EXPECT_EQ(fill.bubble, c.bubble);
        EXPECT_EQ(fill.bubbleStep, c.bubbleStep);
        EXPECT_EQ(fill.complete, c.complete);
        EXPECT_LE(fill.bubbleStep, c.steps);
    }
}

// The clock is read at every tick; the first tick runs at once.
TEST(TaskBoxTest, CountdownWithAClock)
{
    const qint64 t0 = 1'000'000;
    struct Step
    {
        qint64 at;
        const char *clock;
        bool ended;
        bool refresh;
    };
    struct Case
    {
        const char *label;
        double expireMs;
        std::vector<Step> steps;
    };
    // Whole elapsed seconds count, and the clock shows one second less than is left. For an hour,
    // 2010 ms after the start is 2 seconds, so 3600 - 2 - 1 = 3597 reads 00:59:57. A refresh is
    // expected only when the time runs out after a tick that was still running; a countdown that
    // ends on its first tick asks for nothing.
    const std::vector<Case> cases{
        {"an hour",
         3'600'000,
         {{t0, "00:59:59", false, false},
          {t0 + 1000, "00:59:58", false, false},
          {t0 + 2010, "00:59:57", false, false}}},
        {"a late tick catches up", 3'600'000, {{t0, "00:59:59", false, false}, {t0 + 5000, "00:59:54", false, false}}},
        {"hours are not wrapped at a day", 360'001'000, {{t0, "100:00:00", false, false}}},
        {"time runs out after showing some",
         2500,
         {{t0, "00:00:01", false, false}, {t0 + 1000, "00:00:00", false, false}, {t0 + 2000, "00:00:00", true, true}}},
        {"a second or less left asks for nothing", 1000, {{t0, "00:00:00", true, false}}},
        {"no time left asks for nothing", 0, {{t0, "00:00:00", true, false}}},
        {"time past asks for nothing", -60'000, {{t0, "00:00:00", true, false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TaskBoxCountdown countdown;
        countdown.start(c.expireMs, t0);
        for (const Step &s : c.steps) {
            SCOPED_TRACE(s.at - t0);
            const TaskBoxCountdown::Tick tick = countdown.tick(s.at);
            EXPECT_EQ(tick.clock, QString::fromLatin1(s.clock));
            EXPECT_EQ(tick.ended, s.ended);
            EXPECT_EQ(tick.postsRefresh, s.refresh);
            EXPECT_EQ(countdown.isRunning(), !s.ended);
        }
        // After its end a countdown says nothing more, so nothing posts twice.
        if (c.steps.back().ended) {
            EXPECT_TRUE(countdown.tick(t0 + 10'000).clock.isEmpty());
        }
    }
}

TEST(TaskBoxTest, TitleAndTips)
{
    const TaskBoxTexts::Title title = TaskBoxTexts::title(5, 2);
    EXPECT_EQ(title.text, "Complete 5  LV2 missions to open chests");
    EXPECT_EQ(title.text.mid(title.highlightStart, title.highlightLength), "chests");
    EXPECT_EQ(TaskBoxTexts::countdownLine("00:59:59"), "till end 00:59:59");

    TaskBoxProgressModel box;
    box.totalMission = 3;
    box.finishedMission = 3;
    struct Case
    {
        const char *label;
        QString status;
        int finished;
        bool opens;
    };
    // A box opens when two things hold at once, the claimable status and at least the three
    // missions of its total. An absent box doesn't open.
    const std::vector<Case> cases{
        {"claimable and done", "CAN_RECEIVE", 3, true},
        {"claimable, more than done", "CAN_RECEIVE", 4, true},
        {"claimable but not done", "CAN_RECEIVE", 2, false},
        {"init", "INIT", 3, false},
        {"in use", "REWARD_USING", 3, false},
        {"received", "RECEIVED", 3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        box.boxStatus = c.status;
        box.finishedMission = c.finished;
        EXPECT_EQ(TaskBoxTexts::opens(box), c.opens);
    }
    EXPECT_FALSE(TaskBoxTexts::opens(std::nullopt));
}

TEST(TaskBoxTest, RewardLines)
{
    struct Case
    {
        const char *label;
        TaskBoxResultModel result;
        QStringList lines;
    };
    const QString head = "Congratulations on opening the treasure chest";
    // The result's fields are points, cash, voucher amount and symbol, and the lines keep that
    // order. Empty fields add no line, and a voucher amount without its symbol is left out.
    const std::vector<Case> cases{
        {"cash only", {"", "5", "", ""}, {head, "+$5"}},
        {"points, cash and a voucher",
         {"10", "5", "0.01", "XAUUSD"},
         {head, "+10 Points", "+$5", "+0.01 XAUUSD Vouchers"}},
        {"a voucher needs its symbol", {"", "", "0.01", ""}, {head}},
        {"nothing", {}, {head}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(TaskBoxTexts::rewardLines(c.result), c.lines);
    }
    EXPECT_EQ(boxTypeFor(CommonTaskType::weekly), CommonTaskBoxType::weekly);
    EXPECT_EQ(boxTypeFor(CommonTaskType::daily), CommonTaskBoxType::daily);
    EXPECT_EQ(rawValue(boxTypeFor(CommonTaskType::weekly)), "WEEK_TREASURE_CHEST");
    EXPECT_EQ(commonTaskBoxTypeFromRaw("DAY_TREASURE_CHEST"), CommonTaskBoxType::daily);
    // The raw codes are matched with their case, so the lower-case spelling gives no type.
    EXPECT_FALSE(commonTaskBoxTypeFromRaw("day_treasure_chest"));
}
