/*
 * Tables of cases drive the amount stepper at two levels. AmountStepperRules is tried alone, as a
 * plain value that turns a text and a direction into the next text and judges whether a text is
 * acceptable. AmountAddOrMinusView is then driven through its actions, its keyboard and its
 * long-press handlers, and the outcome is read from its field, its timer and the texts it reports.
 * All the amounts are strings, so the written form is checked as well as the number.
 */
#include "base/view/keyboard/KeyboardView.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// One press of plus or minus: the rules, the text in the field before it and the text expected
// after it. With innormal, min and max are the edges of a band that is skipped over; with normal
// they are the limits to stay within.
struct StepCase
{
    const char *label;
    AmountAddOrMinusViewType type;
    int priceScale;
    const char *step;
    const char *min;
    const char *max;
    const char *field;
    bool up;
    const char *expected;
};

// Whatever is not copied here keeps its default, including the amount an empty or unreadable field
// starts from. The cases show that start to be 0.1: one step of 0.01 up gives 0.11.
AmountStepperRules rulesFor(const StepCase &c)
{
    AmountStepperRules rules;
    rules.type = c.type;
    rules.priceScale = c.priceScale;
    rules.step = QString::fromLatin1(c.step);
    rules.min = QString::fromLatin1(c.min);
    rules.max = QString::fromLatin1(c.max);
    return rules;
}

} // namespace

TEST(AmountStepperRules, StepsRoundAndKeepBounds)
{
    using T = AmountAddOrMinusViewType;
    // Rounding to priceScale comes before the bounds. At scale 0, 0.1 + 0.01 = 0.11 rounds to 0,
    // which is below min, so the result is 0.01. At scale 1, 0.1 + 0.05 = 0.15 rounds to 0.2. In a
    // band the edges themselves are allowed: 1.0984 goes up to 1.0985, but the next step, 1.0986,
    // falls inside and jumps to 1.1015.
    const StepCase cases[] = {
        {"empty field, plus, scale 2", T::normal, 2, "0.01", "0.01", "10", "", true, "0.11"},
        {"minus at min stays min", T::normal, 2, "0.01", "0.01", "10", "0.01", false, "0.01"},
        {"plus at max stays max", T::normal, 2, "0.01", "0.01", "10", "10", true, "10"},
        {"scale 0 rounds before the bounds", T::normal, 0, "0.01", "0.01", "10", "", true, "0.01"},
        {"no trailing zero", T::normal, 2, "0.01", "0.01", "10", "0.19", true, "0.2"},
        {"typed above max, minus lowers to max", T::normal, 2, "0.01", "0.01", "10", "25", false, "10"},
        {"bound keeps its configured text", T::normal, 2, "0.01", "0.01", "10.00", "10.5", false, "10.00"},
        {"min above max gives min", T::normal, 2, "0.01", "5", "1", "3", true, "5"},
        {"scale 0 whole steps", T::normal, 0, "1", "1", "100", "7", true, "8"},
        {"half rounds away from zero", T::normal, 1, "0.05", "0", "10", "0.1", true, "0.2"},
        {"band: up to the edge", T::innormal, 4, "0.0001", "1.0985", "1.1015", "1.0984", true, "1.0985"},
        {"band: up into it jumps to max", T::innormal, 4, "0.0001", "1.0985", "1.1015", "1.0985", true, "1.1015"},
        {"band: down into it jumps to min", T::innormal, 4, "0.0001", "1.0985", "1.1015", "1.1015", false, "1.0985"},
        {"band: up from max leaves it", T::innormal, 4, "0.0001", "1.0985", "1.1015", "1.1015", true, "1.1016"},
        {"band: no outer bound", T::innormal, 4, "0.0001", "1.0985", "1.1015", "0.5", false, "0.4999"},
        {"band given high first", T::innormal, 4, "0.0001", "1.1015", "1.0985", "1.0985", true, "1.1015"},
        {"unreadable field steps from default", T::normal, 2, "0.01", "0.01", "10", "abc", true, "0.11"},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.label);
        // Compared as text: a computed amount drops its trailing zeros (0.2, not 0.20), while a
        // bound comes back as it was configured (10.00).
        EXPECT_EQ(rulesFor(c).stepped(QString::fromLatin1(c.field), c.up), QString::fromLatin1(c.expected));
    }
}

TEST(AmountStepperRules, AcceptanceFollowsStepAndBand)
{
    struct Case
    {
        const char *label;
        AmountAddOrMinusViewType type;
        const char *step;
        const char *text;
        bool expected;
    };
    using T = AmountAddOrMinusViewType;
    const Case cases[] = {
        {"not a multiple of the step", T::normal, "0.01", "0.015", false},
        {"max written with zeros", T::normal, "0.01", "10.00", true},
        {"above max", T::normal, "0.01", "10.01", false},
        {"empty", T::normal, "0.01", "", false},
        {"not a number", T::normal, "0.01", "1.2.3", false},
        {"band lower edge", T::innormal, "0.0001", "1.0985", true},
        {"band upper edge", T::innormal, "0.0001", "1.1015", true},
        {"inside the band", T::innormal, "0.0001", "1.1000", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        AmountStepperRules rules;
        rules.type = c.type;
        rules.step = QString::fromLatin1(c.step);
        // The normal cases run on the default bounds: 10.00 passes and 10.01 does not, so changing
        // the default max changes what they expect.
        if (c.type == T::innormal) {
            rules.min = QStringLiteral("1.0985");
            rules.max = QStringLiteral("1.1015");
        }
        EXPECT_EQ(rules.isAcceptable(QString::fromLatin1(c.text)), c.expected);
    }
}

class StepperFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stepper.resize(98, 18);
        // Set before setupUI, so that a report made during set-up is caught too.
        stepper.valueChangedBlock = [this](const QString &text) { reported << text; };
        stepper.setupUI();
    }
    AmountAddOrMinusView stepper;
    QStringList reported;
};

TEST_F(StepperFixture, ReportsInitialTextThenEveryStep)
{
    stepper.setPriceScale(2);
    stepper.addAction();
    stepper.addAction();
    stepper.minusAction();
    // The first entry is the empty initial text. QString() equals any empty string here, so null
    // and empty are not told apart.
    EXPECT_EQ(reported, (QStringList{QString(), "0.11", "0.12", "0.11"}));
    EXPECT_EQ(stepper.field()->text(), "0.11");
}

TEST_F(StepperFixture, TypingIntoEmptyFieldActsOnDefault)
{
    struct Case
    {
        const char *label;
        int scale;
        const char *start;
        QList<KeyboardNumberType> keys;
        const char *expected;
    };
    using K = KeyboardNumberType;
    // A key pressed on an empty field or a lone zero works on the default 0.1, so 5 gives 0.15.
    // Delete differs between the two: on "0" it cuts 0.1 to "0." and 7 then makes 0.7, but on an
    // empty field it changes nothing and 7 makes 0.17.
    const Case cases[] = {
        {"digit on empty, scale 2", 2, "", {K::five}, "0.15"},
        {"digit on lone zero, scale 2", 2, "0", {K::five}, "0.15"},
        {"third decimal refused at scale 2", 2, "", {K::five, K::six}, "0.15"},
        {"scale 0: the default's point is kept, digit refused", 0, "", {K::five}, "0.1"},
        {"delete on lone zero acts on the default", 2, "0", {K::deleteKey, K::seven}, "0.7"},
        {"delete on empty does nothing, digit then", 2, "", {K::deleteKey, K::seven}, "0.17"},
        {"second point refused", 2, "1.5", {K::dot}, "1.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // One stepper serves every case, so scale and text are both set anew before the keys.
        stepper.setPriceScale(c.scale);
        stepper.field()->setText(QString::fromLatin1(c.start));
        for (K key : c.keys)
            stepper.keyboard()->keyAction(key);
        EXPECT_EQ(stepper.field()->text(), QString::fromLatin1(c.expected));
    }
}

TEST_F(StepperFixture, HoldRepeatsUntilReleasedAndStopsAtMax)
{
    stepper.setPriceScale(2);
    stepper.configure(std::nullopt, QStringLiteral("0.13"));
    stepper.longTapAddActionWithSender(AmountAddOrMinusView::GestureState::began);
    EXPECT_TRUE(stepper.timer()->isActive());
    EXPECT_EQ(stepper.timer()->interval(), 100);
    EXPECT_EQ(stepper.field()->text(), "0.11"); // fires at once
    // Fires the timer's signal directly instead of waiting; no event loop runs here, so no real
    // tick adds a step. Of the four ticks the first two give 0.12 and 0.13, and the others stay at
    // max.
    for (int i = 0; i < 4; ++i)
        QMetaObject::invokeMethod(stepper.timer(), "timeout");
    EXPECT_EQ(stepper.field()->text(), "0.13");
    // Reaching max does not stop the timer, and neither does a moving finger; the end of the
    // gesture does.
    stepper.longTapAddActionWithSender(AmountAddOrMinusView::GestureState::changed);
    EXPECT_TRUE(stepper.timer()->isActive());
    stepper.longTapAddActionWithSender(AmountAddOrMinusView::GestureState::ended);
    EXPECT_FALSE(stepper.timer()->isActive());

    stepper.longTapMinusActionWithSender(AmountAddOrMinusView::GestureState::began);
    EXPECT_FALSE(stepper.isLongTapAdd());
    // Minus also steps as soon as the press begins: 0.13 becomes 0.12 without a tick.
    EXPECT_EQ(stepper.field()->text(), "0.12");
    stepper.longTapMinusActionWithSender(AmountAddOrMinusView::GestureState::ended);
}
