/*
 * Checks the sign-in rules as plain functions, without a page or a server: how a seven-day plan,
 * the progress and the past records become calendar days, how the plan's text is decoded, and
 * which words the popups show. The calendar and popup tests share one plan, so changing one of its
 * days shifts expected values in both.
 */
#include "class/task/model/SignInModel.h"
#include "class/task/model/SignInPopupContent.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Days 3 and 7 are boxes with no reward of their own, so their amount is unknown until a record
// exists. Day 6 has a kind the rules don't know, which makes it the probe for the fallback to
// points: it is expected to read +15.
QList<SignConfigModel> week()
{
    return {{"5", "integral"},  {"5", "integral"}, {"", "box"}, {"10", "integral"},
            {"10", "integral"}, {"15", "weird"},   {"", "box"}};
}

SignProgressModel progress(int currentDay, bool today)
{
    SignProgressModel p;
    p.currentDay = currentDay;
    p.todayStatus = today;
    return p;
}

SignRecordModel record(const QString &cash, const QString &points)
{
    SignRecordModel r;
    r.rewardCash = cash;
    r.rewardIntegral = points;
    return r;
}

// "S" selected, "T" today, "-" normal.
QString styles(const QList<SignInDayModel> &days)
{
    QString out;
    for (const SignInDayModel &d : days)
        out += d.style == SignInDayStyle::selected ? u'S' : d.style == SignInDayStyle::today ? u'T' : u'-';
    return out;
}

} // namespace

TEST(SignInModelTest, MakeDaysStylesAndTitles)
{
    struct Case
    {
        const char *label;
        int currentDay;
        bool today;
        QString styles;
        int todayIndex; // -1: none
    };
    // Days before currentDay are signed; currentDay itself is today's while the flag is false and
    // signed once it is true. At 0 no day matches, and at 9 all seven lie before it, so neither
    // has a today.
    const std::vector<Case> cases{
        {"day 3 to sign", 3, false, "SST----", 2},  {"day 3 signed", 3, true, "SSS----", -1},
        {"no day yet", 0, false, "-------", -1},    {"day 1 to sign", 1, false, "T------", 0},
        {"cycle complete", 7, true, "SSSSSSS", -1}, {"past the cycle", 9, false, "SSSSSSS", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QList<SignInDayModel> days = SignInDayModel::makeDays(week(), progress(c.currentDay, c.today), {});
        ASSERT_EQ(days.size(), 7);
        EXPECT_EQ(styles(days), c.styles);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(days.at(k).title, k == c.todayIndex ? QString("sign in") : QString("Day %1").arg(k + 1));
    }
    EXPECT_TRUE(SignInDayModel::makeDays({}, progress(3, false), {record("", "5")}).isEmpty());
}

// Records come newest first: the last one is day 1. Days without a record show their plan.
TEST(SignInModelTest, MakeDaysAmounts)
{
    // Three records on day 4 stand for days 1 to 3: the first entry belongs to day 3, the second
    // to day 2. Day 4 isn't signed yet, so from there on the plan's amounts show, and the box of
    // day 7 shows a question mark.
    const QList<SignRecordModel> records{record("1.5", "10"), record("2", "5"), record("", "5")};
    const QList<SignInDayModel> days = SignInDayModel::makeDays(week(), progress(4, false), records);
    QStringList amounts;
    QList<bool> boxes;
    for (const SignInDayModel &d : days) {
        amounts.append(d.amount);
        boxes.append(d.isBox);
    }
    // Day 2 is a points day with cash on its record: it still shows its points. Day 3 (a box) shows the cash.
    EXPECT_EQ(amounts, QStringList({"+5", "+5", "+$1.5", "+10", "+10", "+15", "?"}));
    EXPECT_EQ(boxes, QList<bool>({false, false, true, false, false, false, true}));

    // A box whose record holds no cash falls back to its points, so day 3 shows the 7 of the
    // newest record.
    const QList<SignInDayModel> boxWithoutCash =
        SignInDayModel::makeDays(week(), progress(4, false), {record("", "7"), record("", "5"), record("", "5")});
    EXPECT_EQ(boxWithoutCash.at(2).amount, "+7");
}

TEST(SignInModelTest, RecordsAreNormalisedWhenDecoded)
{
    auto r = JsonModel::fromJson<SignRecordModel>(
        QJsonDocument::fromJson(R"({"rewardCash": "1.50", "rewardIntegral": "10.00", "signDay": 2})").object());
    ASSERT_TRUE(r);
    // Trailing zeros go in this call, 1.50 to 1.5 and 10.00 to 10. The plan gives 5 for day 1, so
    // the +10 below can only come from the record.
    r->normalize();
    EXPECT_EQ(r->rewardCash, "1.5");
    EXPECT_EQ(r->rewardIntegral, "10");
    EXPECT_EQ(SignInDayModel::makeDays(week(), progress(2, false), {*r}).first().amount, "+10");
}

TEST(SignInModelTest, SignConfigText)
{
    struct Case
    {
        const char *label;
        QString text;
        // No value means the text was refused as a whole; 0 means it was accepted and holds no
        // days.
        std::optional<int> count;
    };
    const std::vector<Case> cases{
        {"array of objects", R"([{"reward": "5", "type": "integral"}, {"reward": 10, "type": "box"}])", 2},
        {"an object that does not map empties the list", R"([{"reward": {"x": 1}}])", 0},
        {"empty array", "[]", 0},
        {"an object is no cycle", R"({"days": 7})", std::nullopt},
        {"an element that is no object", R"([{"reward": "5"}, 3])", std::nullopt},
        {"not JSON", "seven days", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto config = SignInRules::parseSignConfig(c.text);
        ASSERT_EQ(config.has_value(), c.count.has_value());
        if (config) {
            EXPECT_EQ(config->size(), *c.count);
        }
    }
    EXPECT_EQ(SignInRules::parseSignConfig(R"([{"reward": 10, "type": "box"}])")->first().reward, "10");
}

TEST(SignInModelTest, DayPositionsAndSignedLine)
{
    // The first day starts at 15 and the last ends at 330, which leaves 315 - 7 * 35 = 70 points
    // for the six gaps, 70 / 6 each. Day 4 then lands on 15 + 3 * (35 + 70 / 6) = 155.
    const std::vector<double> xs{
        15, 15 + 35 + 70.0 / 6, 15 + 2 * (35 + 70.0 / 6), 155, 15 + 4 * (35 + 70.0 / 6), 15 + 5 * (35 + 70.0 / 6), 295};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(SignInRules::dayX(i, 7, 375), xs[std::size_t(i)], 1e-9);
    }
    EXPECT_DOUBLE_EQ(SignInRules::dayX(6, 7, 375) + SignInRules::dayWidth, 330);

    struct Case
    {
        const char *label;
        int currentDay;
        bool today;
        QString text;
    };
    const std::vector<Case> cases{
        {"before signing day 4", 4, false, "Signed in 3 days"},
        {"after signing day 4", 4, true, "Signed in 4 days"},
        {"nothing yet", 1, false, "Signed in 0 days"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const SignInRules::SignedLine line = SignInRules::signedLine(progress(c.currentDay, c.today));
        EXPECT_EQ(line.text, c.text);
        // The figure is cut out of the text at its reported start, so position and sentence must
        // agree; "Signed in" and its space take the ten characters before it.
        EXPECT_EQ(line.text.mid(line.figureStart, line.figure.size()), line.figure);
        EXPECT_EQ(line.figureStart, 10);
    }
}

TEST(SignInModelTest, PopupContentsAndTomorrow)
{
    using Part = SignInPopupContent::Part;
    struct Case
    {
        const char *label;
        bool box;
        QString cash;
        QString points;
        int currentDay;
        QString content;
        QString tomorrow;
    };
    // Tomorrow is the plan's entry after currentDay, wrapping at the end: from day 4 it is day 5
    // with +10, from day 7 it is day 1 with +5. Amounts that are empty or 0 are left out, and the
    // two popups join their rewards differently, on new lines or directly after the word.
    const std::vector<Case> cases{
        {"points day", false, "0", "10", 1, "Sign in successfully\nCongratulations\n+10 Points", "+5 Points"},
        {"no rewards", false, "", "", 1, "Sign in successfully\nCongratulations", "+5 Points"},
        {"cash and points", false, "2", "5", 4, "Sign in successfully\nCongratulations\n+5 Points\n+$2", "+10 Points"},
        {"box with cash", true, "1.5", "0", 3, "opened treasure box\nCongratulations+$1.5", "+10 Points"},
        {"box with both", true, "1.5", "10", 3, "opened treasure box\nCongratulations+10Points+$1.5", "+10 Points"},
        {"tomorrow is a box", false, "0", "5", 2, "Sign in successfully\nCongratulations\n+5 Points", "chests"},
        {"the cycle starts over", true, "1.5", "10", 7, "opened treasure box\nCongratulations+10Points+$1.5",
         "+5 Points"},
        {"an unknown kind reads as points", false, "0", "10", 5, "Sign in successfully\nCongratulations\n+10 Points",
         "+15 Points"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const SignProgressModel p = progress(c.currentDay, true);
        const SignInPopupContent content = c.box ? SignInPopups::signOpenBoxContent(c.cash, c.points, week(), p)
                                                 : SignInPopups::signSuccessContent(c.cash, c.points, week(), p);
        EXPECT_EQ(content.image, c.box ? "icon_popup_box" : "icon_popup_coin");
        EXPECT_EQ(content.content, c.content);
        EXPECT_EQ(content.tips, QList<Part>({{"Sign in tomorrow to get", false}, {c.tomorrow, true}}));
    }
    EXPECT_EQ(SignInPopups::tomorrowText({}, progress(3, true)), "+0 Points");
    EXPECT_EQ(SignInPopups::tomorrowText(week(), progress(-1, true)), "+5 Points");
    const SignInPopupContent interrupt = SignInPopups::signInterruptContent();
    EXPECT_EQ(interrupt.image, "icon_popup_cry");
    EXPECT_EQ(interrupt.content, "Unfortunately！");
    ASSERT_EQ(interrupt.tips.size(), 1);
    EXPECT_FALSE(interrupt.tips.first().highlighted);
    // An amount counts as present when it is a number above zero, so 0.00, a negative and a word
    // all fail.
    EXPECT_TRUE(SignInPopups::isPresent("0.01"));
    EXPECT_FALSE(SignInPopups::isPresent("0.00"));
    EXPECT_FALSE(SignInPopups::isPresent("-3"));
    EXPECT_FALSE(SignInPopups::isPresent("abc"));
}
