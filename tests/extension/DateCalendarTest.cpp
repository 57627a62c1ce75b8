/*
 * Checks date arithmetic against fixed calendar dates: rounding to steps, named points such as the
 * start of a week, field values, sums and differences, and week starts. The first two tests run
 * tables of rows through adjusted() and print a row's label on failure. Points such as tomorrow
 * depend on the current time, so the test pins the clock before it uses them. Weeks start on
 * Sunday unless a caller passes another day.
 */
#include "extension/DateCalendar.h"

#include "DateTestSupport.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace DateHelper;

namespace {
class DateCalendarTest : public DateFixture
{
};

// Rounding picks the closest multiple of the step and sends a half upwards: 37 / 15 = 2.47 gives
// 30, 38 / 15 = 2.53 gives 45, and 35 / 10 = 3.5 gives 40. Seconds are kept in both modes. Hour
// rounding looks at the hour alone and zeroes the minutes, so 10:59:59 becomes 10:00:59 and not
// 11:00:59.
TEST_F(DateCalendarTest, NearestMinuteAndHour)
{
    struct Row
    {
        const char *label;
        QDateTime date;
        DateAdjustmentType type;
        QDateTime expected;
    };
    // A result past the last hour carries into the next day: 53 / 15 rounds to 4, which is minute
    // 60 of hour 23. The rows for an hour step of 100 fit a cap at 24: 11 / 24 rounds to 0 and
    // stays on the day, while 12 / 24 is a half and moves to the next midnight.
    const Row rows[] = {
        {"15 at 37", at(2024, 3, 4, 10, 37, 25), DateAdjustmentType::nearestMinuteStep(15), at(2024, 3, 4, 10, 30, 25)},
        {"15 at 38", at(2024, 3, 4, 10, 38, 25), DateAdjustmentType::nearestMinuteStep(15), at(2024, 3, 4, 10, 45, 25)},
        {"10 at 35", at(2024, 3, 4, 10, 35), DateAdjustmentType::nearestMinuteStep(10), at(2024, 3, 4, 10, 40)},
        {"15 at 53 carries", at(2024, 3, 4, 23, 53, 7), DateAdjustmentType::nearestMinuteStep(15),
         at(2024, 3, 5, 0, 0, 7)},
        {"step 0 acts as 1", at(2024, 3, 4, 10, 37, 25), DateAdjustmentType::nearestMinuteStep(0),
         at(2024, 3, 4, 10, 37, 25)},
        {"negative step acts as 1", at(2024, 3, 4, 10, 37), DateAdjustmentType::nearestMinuteStep(-5),
         at(2024, 3, 4, 10, 37)},
        {"hour 1 at 10:37:25", at(2024, 3, 4, 10, 37, 25), DateAdjustmentType::nearestHourStep(1),
         at(2024, 3, 4, 10, 0, 25)},
        {"hour 1 at 10:59:59", at(2024, 3, 4, 10, 59, 59), DateAdjustmentType::nearestHourStep(1),
         at(2024, 3, 4, 10, 0, 59)},
        {"hour 2 at 11", at(2024, 3, 4, 11, 20), DateAdjustmentType::nearestHourStep(2), at(2024, 3, 4, 12, 0)},
        {"hour 100 morning", at(2024, 3, 4, 11, 20, 3), DateAdjustmentType::nearestHourStep(100),
         at(2024, 3, 4, 0, 0, 3)},
        {"hour 100 afternoon", at(2024, 3, 4, 12, 20, 3), DateAdjustmentType::nearestHourStep(100),
         at(2024, 3, 5, 0, 0, 3)},
        {"hour step 0", at(2024, 3, 4, 11, 20), DateAdjustmentType::nearestHourStep(0), at(2024, 3, 4, 11, 0)},
    };
    for (const Row &row : rows)
        EXPECT_EQ(adjusted(row.date, row.type), row.expected) << row.label;
}

TEST_F(DateCalendarTest, NamedPoints)
{
    // Tomorrow and yesterday take their day from this pinned moment and their time of day from the
    // date passed in. So 15 February 07:30 gives 16 March 07:30.
    setNow(at(2024, 3, 15, 9, 0));
    const QDateTime wednesday = at(2024, 3, 13, 15, 20);
    struct Row
    {
        const char *label;
        QDateTime date;
        DateAdjustmentType type;
        QDateTime expected;
    };
    // Day and year points set the clock to 00:00:00 or 23:59:59, whereas week and month points
    // keep the time of day they were given.
    const Row rows[] = {
        {"start of day", wednesday, DateAdjustmentType::startOfDay, at(2024, 3, 13)},
        {"end of day", wednesday, DateAdjustmentType::endOfDay, at(2024, 3, 13, 23, 59, 59)},
        {"start of week keeps time", wednesday, DateAdjustmentType::startOfWeek, at(2024, 3, 10, 15, 20)},
        {"end of week", wednesday, DateAdjustmentType::endOfWeek, at(2024, 3, 16, 15, 20)},
        {"start of month", wednesday, DateAdjustmentType::startOfMonth, at(2024, 3, 1, 15, 20)},
        {"end of month in a leap February", at(2024, 2, 10, 8, 5), DateAdjustmentType::endOfMonth,
         at(2024, 2, 29, 8, 5)},
        {"tomorrow from a month ago", at(2024, 2, 15, 7, 30), DateAdjustmentType::tomorrow, at(2024, 3, 16, 7, 30)},
        {"yesterday", at(2023, 1, 2, 7, 30), DateAdjustmentType::yesterday, at(2024, 3, 14, 7, 30)},
        {"start of year", wednesday, DateAdjustmentType::startOfYear, at(2024, 1, 1)},
        {"end of year", wednesday, DateAdjustmentType::endOfYear, at(2024, 12, 31, 23, 59, 59)},
    };
    for (const Row &row : rows)
        EXPECT_EQ(adjusted(row.date, row.type), row.expected) << row.label;
    // With Monday as first day, the week of Wednesday 13 March starts on the 11th instead of
    // Sunday the 10th.
    EXPECT_EQ(adjusted(wednesday, DateAdjustmentType::startOfWeek, Qt::Monday), at(2024, 3, 11, 15, 20));
}

TEST_F(DateCalendarTest, FieldsSumsAndDifferences)
{
    EXPECT_EQ(componentValue(at(2024, 3, 13), DateComponentType::year), 2024);
    // Weekdays count from Sunday as 1, and 10 March 2024 is a Sunday.
    EXPECT_EQ(componentValue(at(2024, 3, 10), DateComponentType::weekday), 1);
    // The ordinal counts how often the weekday has come up in the month: the 22nd is the fourth
    // Friday, after the 1st, 8th and 15th.
    EXPECT_EQ(componentValue(at(2024, 3, 22), DateComponentType::weekdayOrdinal), 4);
    EXPECT_EQ(componentValue(at(2024, 1, 6), DateComponentType::week), 1);
    EXPECT_EQ(componentValue(at(2024, 1, 7), DateComponentType::week), 2);
    // The week of 31 December 2024 also holds 1 January 2025, so it already counts as week 1.
    EXPECT_EQ(componentValue(at(2024, 12, 31), DateComponentType::week), 1);
    // January 31 has no counterpart in February, so the day is held to the month's last, the 29th
    // in a leap year.
    EXPECT_EQ(addingComponent(at(2024, 1, 31, 9), DateComponentType::month, 1), at(2024, 2, 29, 9));
    EXPECT_EQ(addingComponent(at(2024, 12, 31, 23), DateComponentType::hour, 2), at(2025, 1, 1, 1));

    const QDateTime a = at(2024, 3, 4, 10, 0);
    const QDateTime b = at(2024, 3, 4, 11, 30);
    EXPECT_EQ(componentDifference(b, a, DateComponentType::hour), 1);
    // Ninety minutes is one whole hour in either direction; the fraction is cut towards zero, so
    // the negative case is -1 and not -2.
    EXPECT_EQ(componentDifference(a, b, DateComponentType::hour), -1);
    // Days, weeks and years count calendar boundaries crossed, not elapsed time. These two moments
    // are two hours apart, yet the result is one day.
    EXPECT_EQ(componentDifference(at(2024, 3, 5, 1), at(2024, 3, 4, 23), DateComponentType::day), 1);
    EXPECT_EQ(componentDifference(at(2025, 1, 2), at(2024, 12, 30), DateComponentType::year), 1);
    EXPECT_EQ(componentDifference(at(2024, 3, 10), at(2024, 3, 9), DateComponentType::week), 1);
    EXPECT_EQ(daysInMonth(at(2023, 2, 10)), 28);
    // Fields left as nullopt keep their value. Day 31 does not fit April, so it runs over into 1
    // May instead of being held to the 30th, unlike the month sum above.
    EXPECT_EQ(replacingFields(a, std::nullopt, std::nullopt, std::nullopt, 31, 4), at(2024, 5, 1, 10, 0));
}

TEST_F(DateCalendarTest, WeekStartCountsCalendarDaysAcrossDaylightSaving)
{
    useZone("Europe/Berlin");
    // Summer time begins on Sunday 31 March 2024; half past midnight on the Saturday after it.
    const QDateTime saturday = at(2024, 4, 6, 0, 30);
    // Sunday 31 March has just 23 hours here, so going back six times 24 hours from this Saturday
    // would land on the 30th at 23:30. The expected 31 needs steps in calendar days.
    EXPECT_EQ(weekStartDay(saturday), 31);
    EXPECT_EQ(nextWeekStartDay(saturday), 7);
    EXPECT_EQ(weekStartDay(at(2024, 3, 31, 12)), 31);
    // The result is a day of the month, here Sunday 3 March, reached across the end of February.
    EXPECT_EQ(nextWeekStartDay(at(2024, 2, 27)), 3);
}

} // namespace
