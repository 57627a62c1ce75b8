/*
 * Stateless checks for the picker's choices. A day or an hour is a span that need only overlap the
 * limits, while inRange() tests a single moment, both ends included.
 */
#include "DatePickerRules.h"

#include "MonthYearRules.h"

namespace lumen::DateRules {

namespace {
bool exists(int year, int month, int day)
{
    // daysInMonth() is 0 for an invalid date, so a month outside 1-12 has no days.
    return day >= 1 && day <= QDate(year, month, 1).daysInMonth();
}
} // namespace

bool isValid(int year, int month, int day, const QDateTime &minimum, const QDateTime &maximum)
{
    const QDateTime start = MonthYearRules::carried(year, month, day);
    return minimum < start.addDays(1) && !(maximum < start) && exists(year, month, day);
}

std::optional<QDateTime> correction(int year, int month, int day, const QDateTime &minimum, const QDateTime &maximum)
{
    const QDateTime start = MonthYearRules::carried(year, month, day);
    if (!(minimum < start.addDays(1)))
        return minimum;
    if (maximum < start)
        return maximum;
    // Day 0 of the next month means this month's last day; December passes month 13, so carried()
    // must take both.
    if (!exists(year, month, day))
        return MonthYearRules::carried(year, month + 1, 0);
    return std::nullopt;
}

bool dayGreyed(int year, int month, int day)
{
    return !exists(year, month, day);
}

} // namespace lumen::DateRules

namespace lumen::TimeRules {

int hour24(int amPm, int hourIndex, int region)
{
    // Index 3 in block 0 under PM gives 15; index 15 in block 1 under AM wraps to 3.
    return amPm == region ? hourIndex : (hourIndex + 12) % 24;
}

int displayHour(int row, int amPm, int region)
{
    // % keeps the sign, so negative rows need the second step: -1 becomes 23.
    const int r = ((row % 24) + 24) % 24;
    const int c = amPm == region ? r : (r + 12) % 24;
    return (c + 11) % 12 + 1;
}

QDateTime at(const QDate &date, int hour, int minute)
{
    return QDateTime(date, QTime(hour, minute));
}

bool hourValid(const QDate &date, int hour, const QDateTime &minimum, const QDateTime &maximum)
{
    const QDateTime start = at(date, hour, 0);
    // A minimum of 09:30 keeps hour 9; 10:00 excludes it.
    return minimum < start.addSecs(3600) && !(maximum < start);
}

bool inRange(const QDateTime &time, const QDateTime &minimum, const QDateTime &maximum)
{
    return !(time < minimum) && !(maximum < time);
}

} // namespace lumen::TimeRules
