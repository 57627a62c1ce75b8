/*
 * Decides which months and years a picker accepts for an allowed range, and which bound it goes
 * back to otherwise.
 */
#include "MonthYearRules.h"

namespace lumen::MonthYearRules {

QDateTime carried(int year, int month, int day)
{
    // Counted from the first because a QDate built with day 31 of February would be invalid:
    // February 2023 with day 31 gives 3 March.
    const QDate first(year, month, 1);
    return QDateTime(first.addDays(day - 1), QTime(0, 0));
}

namespace {
QDateTime endOf(int year, int month, const QDateTime &initial)
{
    // Midnight after the initial day, as an exclusive end: for an initial 15th, a minimum late on
    // the 15th still passes, one at 00:00 on the 16th does not.
    return carried(year, month, initial.date().day() + 1);
}
} // namespace

bool isValid(int year, int month, const QDateTime &initial, const QDateTime &minimum, const QDateTime &maximum)
{
    const QDateTime start = carried(year, month, 1);
    return minimum < endOf(year, month, initial) && !(maximum < start);
}

std::optional<QDateTime> correction(int year, int month, const QDateTime &initial, const QDateTime &minimum,
                                    const QDateTime &maximum)
{
    if (isValid(year, month, initial, minimum, maximum))
        return std::nullopt;
    return minimum >= endOf(year, month, initial) ? minimum : maximum;
}

bool monthGreyed(int selectedYear, int month, const QDateTime &minimum, const QDateTime &maximum)
{
    return (selectedYear == minimum.date().year() && month < minimum.date().month()) ||
           (selectedYear == maximum.date().year() && month > maximum.date().month());
}

bool yearGreyed(int year, const QDateTime &minimum, const QDateTime &maximum)
{
    return year < minimum.date().year() || year > maximum.date().year();
}

} // namespace lumen::MonthYearRules
