/*
 * Reads, shifts, compares and adjusts dates as calendar fields in the zone given by
 * DateEnvironment. A moment is first converted to that zone and split into fields; results are
 * then put together again either from a local date and time or through DatePattern::makeDate().
 * Functions returning an optional give nothing for an invalid date, whereas fields() makes no such
 * check and leaves it to its caller. The zone is fetched anew by each call, so a change of zone
 * takes effect at once.
 */
#include "extension/DateCalendar.h"

#include "extension/DateEnvironment.h"
#include "extension/DatePattern.h"

#include <cmath>

namespace DateHelper {
namespace {

// Qt counts Monday as 1 and Sunday as 7. The remainder turns Sunday into 0 + 1 = 1 and Saturday
// into 6 + 1 = 7.
int sundayWeekday(const QDate &date)
{
    return date.dayOfWeek() % 7 + 1;
}

// A Wednesday is weekday 4 and goes back 3 days; a Sunday stays where it is.
QDate sundayOnOrBefore(const QDate &date)
{
    return date.addDays(-(sundayWeekday(date) - 1));
}

// C++ division rounds toward zero, which would put -1 / 7 and 1 / 7 in the same group 0. This
// gives -1 for the first, so groups stay equally long for negative day numbers.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

QDateTime rebuild(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, DateEnvironment::timeZone());
}

} // namespace

DateFields fields(const QDateTime &date)
{
    const QDateTime local = date.toTimeZone(DateEnvironment::timeZone());
    const QDate d = local.date();
    const QTime t = local.time();
    DateFields f;
    f.year = d.year();
    f.month = d.month();
    f.day = d.day();
    f.hour = t.hour();
    f.minute = t.minute();
    f.second = t.second();
    f.msec = t.msec();
    f.weekday = sundayWeekday(d);
    // Tells which occurrence of its weekday in the month this is: days 1 to 7 give 1, and day 15
    // gives 14 / 7 + 1 = 3.
    f.weekdayOrdinal = (d.day() - 1) / 7 + 1;
    // Week 1 is the week (Sunday to Saturday) that holds 1 January.
    const QDate weekStart = sundayOnOrBefore(d);
    const QDate nextNewYear(d.year() + 1, 1, 1);
    // A week whose Saturday reaches the next 1 January belongs to the next year. For 30 December
    // 2024 the week starts on the 29th and ends on 4 January, so it is week 1 of 2025.
    if (weekStart.addDays(6) >= nextNewYear) {
        f.weekOfYear = 1;
        f.yearForWeekOfYear = d.year() + 1;
    } else {
        // Counts whole weeks between two Sundays. For 5 January 2025 the first Sunday is 29
        // December 2024, 7 days earlier, which gives 7 / 7 + 1 = 2.
        f.weekOfYear = int(sundayOnOrBefore(QDate(d.year(), 1, 1)).daysTo(weekStart) / 7 + 1);
        f.yearForWeekOfYear = d.year();
    }
    return f;
}

// The week value belongs to yearForWeekOfYear, not to the year this function returns: 30 December
// 2024 gives week 1 but year 2024.
std::optional<int> componentValue(const QDateTime &date, DateComponentType type)
{
    if (!date.isValid())
        return std::nullopt;
    const DateFields f = fields(date);
    switch (type) {
    case DateComponentType::second:
        return f.second;
    case DateComponentType::minute:
        return f.minute;
    case DateComponentType::hour:
        return f.hour;
    case DateComponentType::day:
        return f.day;
    case DateComponentType::weekday:
        return f.weekday;
    case DateComponentType::weekdayOrdinal:
        return f.weekdayOrdinal;
    case DateComponentType::week:
        return f.weekOfYear;
    case DateComponentType::month:
        return f.month;
    case DateComponentType::year:
        return f.year;
    }
    return std::nullopt;
}

// Seconds, minutes and hours add elapsed time; days and longer units move the local date and keep
// the clock time. Across a clock change, one day and 24 hours can therefore give different
// results.
std::optional<QDateTime> addingComponent(const QDateTime &date, DateComponentType type, int offset)
{
    if (!date.isValid())
        return std::nullopt;
    const QDateTime local = date.toTimeZone(DateEnvironment::timeZone());
    QDateTime result;
    switch (type) {
    case DateComponentType::second:
        result = date.addSecs(offset);
        break;
    case DateComponentType::minute:
        result = date.addSecs(qint64(offset) * 60);
        break;
    case DateComponentType::hour:
        result = date.addSecs(qint64(offset) * 3600);
        break;
    case DateComponentType::day:
    case DateComponentType::weekday:
        result = rebuild(local.date().addDays(offset), local.time());
        break;
    case DateComponentType::weekdayOrdinal:
    case DateComponentType::week:
        result = rebuild(local.date().addDays(qint64(offset) * 7), local.time());
        break;
    case DateComponentType::month:
        // addMonths() falls back to the last day of a shorter month, so 31 January plus one month
        // is 28 or 29 February.
        result = rebuild(local.date().addMonths(offset), local.time());
        break;
    case DateComponentType::year:
        result = rebuild(local.date().addYears(offset), local.time());
        break;
    }
    if (!result.isValid())
        return std::nullopt;
    return result;
}

std::optional<int> componentDifference(const QDateTime &date, const QDateTime &other, DateComponentType type)
{
    if (!date.isValid() || !other.isValid())
        return std::nullopt;
    const double seconds = double(other.msecsTo(date)) / 1000.0;
    // Gives each calendar unit a running number, so the difference counts boundaries crossed and
    // not full units. From 23:00 on 31 December to 01:00 on 1 January is one day, one month and
    // one year.
    const auto ordinal = [type](const QDateTime &moment) -> qint64 {
        const DateFields f = fields(moment);
        const QDate d(f.year, f.month, f.day);
        switch (type) {
        case DateComponentType::day:
        case DateComponentType::weekday:
            return d.toJulianDay();
        case DateComponentType::week:
        case DateComponentType::weekdayOrdinal:
            // Successive Sundays are 7 days apart, so dividing their day number by 7 rises by
            // exactly one per week.
            return floorDiv(sundayOnOrBefore(d).toJulianDay(), 7);
        case DateComponentType::month:
            return qint64(f.year) * 12 + f.month;
        default:
            return f.year;
        }
    };
    switch (type) {
    case DateComponentType::second:
        // Clock units count completed units and cut toward zero: 90 minutes is 1 hour, and -90
        // minutes is -1.
        return int(std::trunc(seconds));
    case DateComponentType::minute:
        return int(std::trunc(seconds / 60));
    case DateComponentType::hour:
        return int(std::trunc(seconds / 3600));
    default:
        return int(ordinal(date) - ordinal(other));
    }
}

// An absent argument keeps the date's own field. The year cannot be replaced, and the date's
// milliseconds are not carried over.
std::optional<QDateTime> replacingFields(const QDateTime &date, std::optional<int> hour, std::optional<int> minute,
                                         std::optional<int> second, std::optional<int> day, std::optional<int> month)
{
    if (!date.isValid())
        return std::nullopt;
    const DateFields f = fields(date);
    return DatePattern::makeDate(f.year, month.value_or(f.month), day.value_or(f.day), hour.value_or(f.hour),
                                 minute.value_or(f.minute), second.value_or(f.second), 0, DateEnvironment::timeZone());
}

std::optional<QDateTime> adjusted(const QDateTime &date, const DateAdjustmentType &type, Qt::DayOfWeek firstWeekday)
{
    if (!date.isValid())
        return std::nullopt;
    const DateFields f = fields(date);
    const QTimeZone zone = DateEnvironment::timeZone();
    const QDateTime local = date.toTimeZone(zone);
    switch (type.kind()) {
    case DateAdjustmentType::nearestMinute: {
        // A step below 1 would divide by zero: it acts as 1.
        const int step = std::clamp(type.step(), 1, 60);
        // Adding half a step before the integer division rounds to the nearest multiple. With step
        // 15, minute 37 gives 44 / 15 * 15 = 30 and minute 38 gives 45; minute 53 gives 60, which
        // is handed on as it is.
        return replacingFields(date, std::nullopt, (f.minute + step / 2) / step * step, std::nullopt, std::nullopt,
                               std::nullopt);
    }
    case DateAdjustmentType::nearestHour: {
        const int step = std::clamp(type.step(), 1, 24);
        return replacingFields(date, (f.hour + step / 2) / step * step, 0, std::nullopt, std::nullopt, std::nullopt);
    }
    case DateAdjustmentType::startOfDay:
        return DatePattern::makeDate(f.year, f.month, f.day, 0, 0, 0, 0, zone);
    case DateAdjustmentType::endOfDay:
        return DatePattern::makeDate(f.year, f.month, f.day, 23, 59, 59, 0, zone);
    case DateAdjustmentType::startOfWeek:
    case DateAdjustmentType::endOfWeek: {
        // Adding 7 keeps the remainder from going negative. With Monday first, a Sunday goes back
        // (7 - 1 + 7) % 7 = 6 days; with Sunday first, a Wednesday goes back 3.
        const int back = (local.date().dayOfWeek() - int(firstWeekday) + 7) % 7;
        const QDateTime start = rebuild(local.date().addDays(-back), local.time());
        if (!start.isValid())
            return std::nullopt;
        if (type.kind() == DateAdjustmentType::startOfWeek)
            return start;
        return addingComponent(start, DateComponentType::day, 6);
    }
    // The month cases change only the day and keep hour, minute and second, while the year cases
    // set the time as well.
    case DateAdjustmentType::startOfMonth:
        return replacingFields(date, std::nullopt, std::nullopt, std::nullopt, 1, std::nullopt);
    case DateAdjustmentType::endOfMonth:
        return replacingFields(date, std::nullopt, std::nullopt, std::nullopt, local.date().daysInMonth(),
                               std::nullopt);
    case DateAdjustmentType::tomorrow:
    case DateAdjustmentType::yesterday: {
        const int offset = type.kind() == DateAdjustmentType::tomorrow ? 1 : -1;
        // The day is counted from the current moment, not from the given date, which supplies only
        // its time of day.
        const auto shifted = addingComponent(DateEnvironment::now(), DateComponentType::day, offset);
        if (!shifted)
            return std::nullopt;
        const DateFields s = fields(*shifted);
        return DatePattern::makeDate(s.year, s.month, s.day, f.hour, f.minute, f.second, 0, zone);
    }
    case DateAdjustmentType::startOfYear:
        return DatePattern::makeDate(f.year, 1, 1, 0, 0, 0, 0, zone);
    case DateAdjustmentType::endOfYear:
        return DatePattern::makeDate(f.year, 12, 31, 23, 59, 59, 0, zone);
    }
    return std::nullopt;
}

std::optional<int> daysInMonth(const QDateTime &date)
{
    if (!date.isValid())
        return std::nullopt;
    return date.toTimeZone(DateEnvironment::timeZone()).date().daysInMonth();
}

std::optional<int> weekStartDay(const QDateTime &date)
{
    if (!date.isValid())
        return std::nullopt;
    return sundayOnOrBefore(date.toTimeZone(DateEnvironment::timeZone()).date()).day();
}

std::optional<int> nextWeekStartDay(const QDateTime &date)
{
    if (!date.isValid())
        return std::nullopt;
    // The result may lie in the next month: from Sunday 29 June 2025 it is 6.
    return sundayOnOrBefore(date.toTimeZone(DateEnvironment::timeZone()).date()).addDays(7).day();
}

} // namespace DateHelper
