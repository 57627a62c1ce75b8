/*
 * Checks texts and questions that measure a date against the current time, so the tests that
 * depend on it pin the clock first with setNow(). relativeText() turns a distance into words, with
 * custom texts able to replace single cases, and relativeTimeType() exposes the case it picked.
 * matches() answers yes or no questions about one date or a pair. timeAgoText() is a separate,
 * coarser wording that takes seconds since the epoch and changes to a full date for older moments.
 */
#include "extension/DateRelative.h"
#include "extension/TimeAgo.h"

#include "DateTestSupport.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace DateHelper;

namespace {
class DateRelativeTest : public DateFixture
{
};

TEST_F(DateRelativeTest, RelativeTexts)
{
    const QDateTime now = at(2024, 3, 15, 12, 0);
    setNow(now);
    struct Row
    {
        const char *label;
        QDateTime date;
        const char *text;
    };
    // The first rows mark the edges: exactly 10 seconds is still "just now", half a second more is
    // not, and a distance of zero counts as future. Singular texts cover a whole band, so 90 s
    // (1.5 minutes) still reads 1 minute. Plural counts are rounded with halves going up: 150 s is
    // 2.5 minutes and reads 3, and 20 days is 2.86 weeks and also reads 3.
    const Row rows[] = {
        {"10 s ago", now.addSecs(-10), "just now"},
        {"10.5 s ago", now.addMSecs(-10500), "10 seconds ago"},
        {"now", now, "in a few seconds"},
        {"30 s ahead", now.addSecs(30), "in 30 seconds"},
        {"90 s ago", now.addSecs(-90), "1 minute ago"},
        {"150 s ago", now.addSecs(-150), "3 minutes ago"},
        {"90 min ago", now.addSecs(-5400), "last hour"},
        {"5 h ahead", now.addSecs(5 * 3600), "in 5 hours"},
        {"36 h ago", now.addSecs(-36 * 3600), "yesterday"},
        {"50 h ago", now.addSecs(-50 * 3600), "2 days ago"},
        {"10 days ago", now.addDays(-10), "last week"},
        {"20 days ago", now.addDays(-20), "3 weeks ago"},
        {"60 days ago", now.addDays(-60), "2 months ago"},
        {"40 days ahead", now.addDays(40), "next month"},
        {"70 days ahead", now.addDays(70), "in 2 months"},
        {"two years ago", now.addYears(-2), "2 years ago"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(relativeText(row.date), QString::fromLatin1(row.text)) << row.label;
}

TEST_F(DateRelativeTest, MonthAndYearClassesFollowTheCalendar)
{
    setNow(at(2024, 1, 31, 12));
    // 29 days back lies in the same calendar month.
    EXPECT_EQ(relativeTimeType(at(2024, 1, 2, 12)), RelativeTimeType::monthsPast);
    // The month count is the difference between calendar months, and both dates lie in January, so
    // the number is 0 although 29 days have passed.
    EXPECT_EQ(relativeText(at(2024, 1, 2, 12)), QStringLiteral("0 months ago"));
    setNow(at(2025, 1, 10, 12));
    // The two dates are 36 days apart but in different calendar years, and the change of year
    // decides the case before the months are considered.
    EXPECT_EQ(relativeTimeType(at(2024, 12, 5, 12)), RelativeTimeType::oneYearPast);
    EXPECT_EQ(relativeText(at(2024, 12, 5, 12)), QStringLiteral("last year"));
}

TEST_F(DateRelativeTest, CustomTextsReplaceTheirCasesOnly)
{
    const QDateTime now = at(2024, 3, 15, 12, 0);
    setNow(now);
    // Just the "%.f" mark is filled in, with the count. The "%s" and "%n" must come out unchanged,
    // so a custom text cannot be handed to a printf-style call as its format.
    const QHash<RelativeTimeType, QString> custom{{RelativeTimeType::minutesPast, QStringLiteral("%.f min %s %n")}};
    EXPECT_EQ(relativeText(now.addSecs(-600), custom), QStringLiteral("10 min %s %n"));
    EXPECT_EQ(relativeText(now.addSecs(-5 * 3600), custom), QStringLiteral("5 hours ago"));
    // An empty custom text counts as absent, so the built-in wording is used instead of showing
    // nothing.
    EXPECT_EQ(relativeText(now.addSecs(-5 * 3600), {{RelativeTimeType::hoursPast, QString()}}),
              QStringLiteral("5 hours ago"));
}

// Most rows ask about a neighbouring period, and several ask the opposite question of the same
// date, so a shift with the wrong sign would fail.
TEST_F(DateRelativeTest, ShiftedQuestionsLookTheirOwnWay)
{
    setNow(at(2024, 3, 15, 12, 0));
    struct Row
    {
        const char *label;
        QDateTime date;
        DateComparisonType::Case question;
        bool expected;
    };
    // The pinned day is Friday 15 March 2024 and its week runs from Sunday the 10th to Saturday
    // the 16th. The 19th therefore lies in next week and the 6th in last week. The final two rows
    // fix the boundary: the current moment counts as both future and past.
    const Row rows[] = {
        {"tomorrow is tomorrow", at(2024, 3, 16, 10), DateComparisonType::isTomorrow, true},
        {"tomorrow is not yesterday", at(2024, 3, 16, 10), DateComparisonType::isYesterday, false},
        {"yesterday is yesterday", at(2024, 3, 14, 10), DateComparisonType::isYesterday, true},
        {"yesterday is not tomorrow", at(2024, 3, 14, 10), DateComparisonType::isTomorrow, false},
        {"next week", at(2024, 3, 19), DateComparisonType::isNextWeek, true},
        {"next week is not last week", at(2024, 3, 19), DateComparisonType::isLastWeek, false},
        {"last week", at(2024, 3, 6), DateComparisonType::isLastWeek, true},
        {"last week is not next week", at(2024, 3, 6), DateComparisonType::isNextWeek, false},
        {"next month", at(2024, 4, 2), DateComparisonType::isNextMonth, true},
        {"next month is not last month", at(2024, 4, 2), DateComparisonType::isLastMonth, false},
        {"last month", at(2024, 2, 20), DateComparisonType::isLastMonth, true},
        {"next year", at(2025, 6, 1), DateComparisonType::isNextYear, true},
        {"last year", at(2023, 6, 1), DateComparisonType::isLastYear, true},
        {"last year is not next year", at(2023, 6, 1), DateComparisonType::isNextYear, false},
        {"today", at(2024, 3, 15, 23, 59), DateComparisonType::isToday, true},
        {"this week", at(2024, 3, 10), DateComparisonType::isThisWeek, true},
        {"Sunday is weekend", at(2024, 3, 17), DateComparisonType::isWeekend, true},
        {"Saturday is weekend", at(2024, 3, 16), DateComparisonType::isWeekend, true},
        {"Monday is a weekday", at(2024, 3, 18), DateComparisonType::isWeekday, true},
        {"now is in the future", at(2024, 3, 15, 12), DateComparisonType::isInTheFuture, true},
        {"now is in the past", at(2024, 3, 15, 12), DateComparisonType::isInThePast, true},
    };
    for (const Row &row : rows)
        EXPECT_EQ(matches(row.date, row.question), row.expected) << row.label;
}

TEST_F(DateRelativeTest, TwoDateQuestions)
{
    const QDateTime a = at(2024, 3, 15, 12);
    // Both comparisons include equality, so a date is at once earlier and later than itself; one
    // second of difference is enough to settle it.
    EXPECT_TRUE(matches(a, DateComparisonType::with(DateComparisonType::isEarlier, a)));
    EXPECT_TRUE(matches(a, DateComparisonType::with(DateComparisonType::isLater, a)));
    EXPECT_FALSE(matches(a, DateComparisonType::with(DateComparisonType::isLater, a.addSecs(1))));
    // Week 1 of two years, and six days apart across a week boundary.
    EXPECT_FALSE(matches(at(2024, 1, 3), DateComparisonType::with(DateComparisonType::isSameWeek, at(2025, 1, 2))));
    // Saturday the 9th and Friday the 15th are less than seven days apart, but a new week starts
    // on Sunday the 10th. The next check has the same six-day gap inside one week and must
    // succeed.
    EXPECT_FALSE(matches(at(2024, 3, 9), DateComparisonType::with(DateComparisonType::isSameWeek, at(2024, 3, 15))));
    EXPECT_TRUE(matches(at(2024, 3, 10), DateComparisonType::with(DateComparisonType::isSameWeek, at(2024, 3, 16))));
    EXPECT_TRUE(matches(at(2024, 3, 1), DateComparisonType::with(DateComparisonType::isSameMonth, at(2024, 3, 31))));
}

// Counts are cut down, not rounded: 3 h 20 min reads 3 hours, and 7 days 23 hours reads 7 days.
// The minute count has a floor of 1, which also catches future moments, and the wording has no
// singular form.
TEST_F(DateRelativeTest, TimeAgoThresholds)
{
    const QDateTime now = at(2024, 3, 15, 12, 0);
    setNow(now);
    struct Row
    {
        const char *label;
        QDateTime moment;
        const char *text;
    };
    // From 8 days on, the full date is written. The 13 February row is one month and two days
    // back, so code that looked at the days part alone would wrongly report 2 days.
    const Row rows[] = {
        {"30 s ago", now.addSecs(-30), "1 minutes ago"},
        {"59 min ago", now.addSecs(-59 * 60), "59 minutes ago"},
        {"3 h 20 min ago", now.addSecs(-(3 * 3600 + 20 * 60)), "3 hours ago"},
        {"7 d 23 h ago", now.addSecs(-(7 * 86400 + 23 * 3600)), "7 days ago"},
        {"8 days ago", now.addDays(-8), "2024-03-07 12:00:00"},
        {"1 month 2 days ago", at(2024, 2, 13, 12, 0), "2024-02-13 12:00:00"},
        {"in the future", now.addSecs(600), "1 minutes ago"},
    };
    // The function takes seconds as a double, so the milliseconds are divided by 1000.0 to keep
    // the fraction that an integer division would drop.
    for (const Row &row : rows)
        EXPECT_EQ(timeAgoText(double(row.moment.toMSecsSinceEpoch()) / 1000.0), QString::fromLatin1(row.text))
            << row.label;
}

} // namespace
