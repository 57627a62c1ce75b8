#pragma once

#include <QDateTime>

#include <optional>

// Calendar fields and adjustments in the Gregorian calendar and the device's time zone (DateEnvironment), with
// Sunday as weekday 1 and weeks of the year counted from the week that holds 1 January.

enum class DateComponentType { second, minute, hour, day, weekday, weekdayOrdinal, week, month, year };

// A named point to move a date to; the two nearest cases carry a step.
class DateAdjustmentType
{
public:
    enum Case {
        nearestMinute,
        nearestHour,
        startOfDay,
        endOfDay,
        startOfWeek,
        endOfWeek,
        startOfMonth,
        endOfMonth,
        tomorrow,
        yesterday,
        startOfYear,
        endOfYear
    };

    DateAdjustmentType(Case kind)
        : m_kind(kind)
    {} // NOLINT(google-explicit-constructor)
    static DateAdjustmentType nearestMinuteStep(int minutes) { return DateAdjustmentType(nearestMinute, minutes); }
    static DateAdjustmentType nearestHourStep(int hours) { return DateAdjustmentType(nearestHour, hours); }

    Case kind() const { return m_kind; }
    int step() const { return m_step; }

private:
    DateAdjustmentType(Case kind, int step)
        : m_kind(kind)
        , m_step(step)
    {}
    Case m_kind;
    int m_step = 1;
};

namespace DateHelper {

// The calendar fields of a moment in the device's zone.
struct DateFields
{
    int year = 0;
    int month = 0;
    int day = 0;
    int weekOfYear = 0;
    int yearForWeekOfYear = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    int weekday = 0; // 1 = Sunday
    int weekdayOrdinal = 0;
};
DateFields fields(const QDateTime &date);

std::optional<int> componentValue(const QDateTime &date, DateComponentType type);
std::optional<QDateTime> addingComponent(const QDateTime &date, DateComponentType type, int offset);
// date minus other in the unit.
std::optional<int> componentDifference(const QDateTime &date, const QDateTime &other, DateComponentType type);
std::optional<QDateTime> replacingFields(const QDateTime &date, std::optional<int> hour, std::optional<int> minute,
                                         std::optional<int> second, std::optional<int> day, std::optional<int> month);
// firstWeekday is the first day of the week of the calendar that startOfWeek and endOfWeek use.
std::optional<QDateTime> adjusted(const QDateTime &date, const DateAdjustmentType &type,
                                  Qt::DayOfWeek firstWeekday = Qt::Sunday);
std::optional<int> daysInMonth(const QDateTime &date);
// Day of month of the Sunday on or before the date, and of the Sunday after that, counted in calendar days.
std::optional<int> weekStartDay(const QDateTime &date);
std::optional<int> nextWeekStartDay(const QDateTime &date);

} // namespace DateHelper
