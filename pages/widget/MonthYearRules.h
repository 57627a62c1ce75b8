#pragma once

#include <QDateTime>

#include <optional>

namespace lumen::MonthYearRules {

// A local date-time from year, month and day numbers at 00:00; days past a month's end carry into the next month
// (day 0 is the last day of the month before).
QDateTime carried(int year, int month, int day);
// Whether the month of the year is a choice the picker reports: it overlaps the allowed range.
bool isValid(int year, int month, const QDateTime &initial, const QDateTime &minimum, const QDateTime &maximum);
// Where the wheels turn back to once they stop on an invalid choice; nothing for a valid one.
std::optional<QDateTime> correction(int year, int month, const QDateTime &initial, const QDateTime &minimum,
                                    const QDateTime &maximum);
// Rows shown grey: a month outside the range in the selected year, a year outside the range.
bool monthGreyed(int selectedYear, int month, const QDateTime &minimum, const QDateTime &maximum);
bool yearGreyed(int year, const QDateTime &minimum, const QDateTime &maximum);

} // namespace lumen::MonthYearRules
