#pragma once

#include <QDateTime>

#include <optional>

// The choices of the wheel picker's date and time modes, apart from the wheels.
namespace lumen::DateRules {

// The selected day exists in its month, is not after the latest and its end is after the earliest.
bool isValid(int year, int month, int day, const QDateTime &minimum, const QDateTime &maximum);
// Where the wheels turn back to once they stop: the earliest, the latest, or the month's last day for a day the
// month does not have; nothing for a valid choice.
std::optional<QDateTime> correction(int year, int month, int day, const QDateTime &minimum, const QDateTime &maximum);
// A day row past the selected month's last day is grey.
bool dayGreyed(int year, int month, int day);

} // namespace lumen::DateRules

namespace lumen::TimeRules {

// The 24-hour value of an hour index (0-23) under AM/PM value amPm, when the hour wheel's current block is region
// (0 AM, 1 PM): the index itself in the block's own half-day, else the other half-day's hour.
int hour24(int amPm, int hourIndex, int region);
// The hour wheel row's text: 12, 1, ... 11 in each block of twelve.
int displayHour(int row, int amPm, int region);
// Whether the hour (24-hour value) of the initial date overlaps the allowed range.
bool hourValid(const QDate &date, int hour, const QDateTime &minimum, const QDateTime &maximum);
// The initial date at hour and minute; nothing is reported for one outside the range.
QDateTime at(const QDate &date, int hour, int minute);
bool inRange(const QDateTime &time, const QDateTime &minimum, const QDateTime &maximum);

} // namespace lumen::TimeRules
