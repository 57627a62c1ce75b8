/*
 * Sorts a moment by its distance from now into a relative case, words that case, and answers
 * calendar questions such as whether it falls yesterday or next month. relativeText gets the case
 * from relativeTimeType, picks the caller's or the default wording, and fills in a number. Short
 * distances are decided by seconds alone; from two weeks on, relativeTimeType also asks matches
 * about calendar periods. The current time comes from DateEnvironment::now, which the functions
 * read for themselves instead of passing it along.
 */
#include "extension/DateRelative.h"

#include "extension/DateCalendar.h"
#include "extension/DateEnvironment.h"
#include "platform/Localization.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace DateHelper {
namespace {

// Indexed by the integer value of RelativeTimeType, each past text directly before its future
// partner; relativeTimeType relies on that pairing when it adds 1. The texts also serve as
// localization keys, so rewording one changes the key that is looked up.
constexpr std::array<const char *, 28> kTexts{
    "just now",        "in a few seconds", "%.f seconds ago", "in %.f seconds", "1 minute ago",   "in 1 minute",
    "%.f minutes ago", "in %.f minutes",   "last hour",       "next hour",      "%.f hours ago",  "in %.f hours",
    "yesterday",       "tomorrow",         "%.f days ago",    "in %.f days",    "last week",      "next week",
    "%.f weeks ago",   "in %.f weeks",     "last month",      "next month",     "%.f months ago", "in %.f months",
    "last year",       "next year",        "%.f years ago",   "in %.f years"};

// A field whose flag is false isn't compared. Month questions set the year flag as well, or March
// 2023 would equal March 2024.
bool sameFields(const QDateTime &a, const QDateTime &b, bool year, bool month, bool day)
{
    const DateFields fa = fields(a);
    const DateFields fb = fields(b);
    return (!year || fa.year == fb.year) && (!month || fa.month == fb.month) && (!day || fa.day == fb.day);
}

// The week number alone repeats every year, so the moments must also lie less than seven days
// apart.
bool sameWeek(const QDateTime &a, const QDateTime &b)
{
    return fields(a).weekOfYear == fields(b).weekOfYear && std::abs(a.msecsTo(b)) < 604800LL * 1000;
}

// Shifts now one unit in the given direction and asks the same-unit question.
bool shifted(const QDateTime &date, DateComponentType unit, int direction)
{
    const auto moment = addingComponent(DateEnvironment::now(), unit, direction);
    // If the shifted moment can't be computed, the answer is no.
    if (!moment)
        return false;
    switch (unit) {
    case DateComponentType::day:
        return sameFields(date, *moment, true, true, true);
    case DateComponentType::week:
        return sameWeek(date, *moment);
    case DateComponentType::month:
        return sameFields(date, *moment, true, true, false);
    // Any unit other than day, week or month is compared by year alone.
    default:
        return sameFields(date, *moment, true, false, false);
    }
}

// printf's "%.f" for one number.
QString wholeNumber(double value)
{
    char buffer[64];
    // snprintf stops at the buffer's size, so a huge value is cut short and can't overrun it.
    std::snprintf(buffer, sizeof buffer, "%.f", value);
    return QString::fromLatin1(buffer);
}

} // namespace

// Gives the untranslated text. The type's value must be a valid index into kTexts, as it isn't
// checked here.
QString defaultTextKey(RelativeTimeType type)
{
    return QString::fromLatin1(kTexts[std::size_t(type)]);
}

QString defaultText(RelativeTimeType type)
{
    return localized(defaultTextKey(type));
}

RelativeTimeType relativeTimeType(const QDateTime &date)
{
    const QDateTime now = DateEnvironment::now();
    const double diff = double(date.msecsTo(now)) / 1000.0;
    const double distance = std::abs(diff);
    // Positive means the date lies before now. A difference of exactly 0 isn't past and takes the
    // future wording.
    const bool past = diff > 0;
    // Takes the past case and steps to the next enumerator for the future, so callers name only
    // the past one.
    const auto pick = [past](RelativeTimeType pastCase) {
        return past ? pastCase : RelativeTimeType(int(pastCase) + 1);
    };
    // The limits are tried in rising order, so each test needs only its upper bound. Exactly 10
    // seconds still counts as now, while exactly 60 is already one minute.
    if (distance <= 10)
        return pick(RelativeTimeType::nowPast);
    if (distance < 60)
        return pick(RelativeTimeType::secondsPast);
    if (distance < 120)
        return pick(RelativeTimeType::oneMinutePast);
    if (distance < 3600)
        return pick(RelativeTimeType::minutesPast);
    if (distance < 7200)
        return pick(RelativeTimeType::oneHourPast);
    if (distance < 86400)
        return pick(RelativeTimeType::hoursPast);
    if (distance < 172800)
        return pick(RelativeTimeType::oneDayPast);
    if (distance < 604800)
        return pick(RelativeTimeType::daysPast);
    if (distance < 1209600)
        return pick(RelativeTimeType::oneWeekPast);
    if (distance < 2419200) {
        if (past)
            return matches(date, DateComparisonType::isLastWeek) ? RelativeTimeType::oneWeekPast
                                                                 : RelativeTimeType::weeksPast;
        return matches(date, DateComparisonType::isNextWeek) ? RelativeTimeType::oneWeekFuture
                                                             : RelativeTimeType::weeksFuture;
    }
    // From 28 days on, the calendar year decides between months and years: 20 November seen from
    // 10 January is "last year", though only 51 days away.
    if (matches(date, DateComparisonType::isThisYear)) {
        if (past)
            return matches(date, DateComparisonType::isLastMonth) ? RelativeTimeType::oneMonthPast
                                                                  : RelativeTimeType::monthsPast;
        return matches(date, DateComparisonType::isNextMonth) ? RelativeTimeType::oneMonthFuture
                                                              : RelativeTimeType::monthsFuture;
    }
    if (past)
        return matches(date, DateComparisonType::isLastYear) ? RelativeTimeType::oneYearPast
                                                             : RelativeTimeType::yearsPast;
    return matches(date, DateComparisonType::isNextYear) ? RelativeTimeType::oneYearFuture
                                                         : RelativeTimeType::yearsFuture;
}

std::optional<QString> relativeText(const QDateTime &date, const QHash<RelativeTimeType, QString> &custom)
{
    const QDateTime now = DateEnvironment::now();
    const double distance = std::abs(double(date.msecsTo(now)) / 1000.0);
    const RelativeTimeType type = relativeTimeType(date);
    const auto it = custom.constFind(type);
    // An empty custom text counts as missing and falls back to the default.
    const QString text = it != custom.constEnd() && !it->isEmpty() ? *it : defaultText(type);

    // Each unit is rounded from the one before, already rounded: 8970 seconds is 149.5 minutes, so
    // 150, then 2.5 hours, so 3.
    const double minutes = std::round(distance / 60);
    const double hours = std::round(minutes / 60);
    const double days = std::round(hours / 24);
    std::optional<double> number;
    switch (type) {
    case RelativeTimeType::secondsPast:
    case RelativeTimeType::secondsFuture:
        // Left with its fraction, as wholeNumber rounds it: 59.7 seconds shows as 60.
        number = distance;
        break;
    case RelativeTimeType::minutesPast:
    case RelativeTimeType::minutesFuture:
        number = minutes;
        break;
    case RelativeTimeType::hoursPast:
    case RelativeTimeType::hoursFuture:
        number = hours;
        break;
    case RelativeTimeType::daysPast:
    case RelativeTimeType::daysFuture:
        number = days;
        break;
    case RelativeTimeType::weeksPast:
    case RelativeTimeType::weeksFuture:
    case RelativeTimeType::monthsPast:
    case RelativeTimeType::monthsFuture:
    case RelativeTimeType::yearsPast:
    case RelativeTimeType::yearsFuture: {
        const DateComponentType unit =
            (type == RelativeTimeType::weeksPast || type == RelativeTimeType::weeksFuture) ? DateComponentType::week
            : (type == RelativeTimeType::monthsPast || type == RelativeTimeType::monthsFuture)
                ? DateComponentType::month
                : DateComponentType::year;
        // Longer units are counted by the calendar and not divided out of the seconds. The
        // absolute value is taken below because the wording already tells past from future.
        const auto difference = componentDifference(date, now, unit);
        if (!difference)
            return std::nullopt;
        number = std::abs(*difference);
        break;
    }
    default:
        // Cases with fixed wording leave here, so number holds a value whenever the code below is
        // reached.
        return text;
    }
    // The number goes in place of the placeholder; the text itself is never used as a format string.
    QString result = text;
    // A custom text without the placeholder comes out unchanged.
    result.replace(QLatin1String("%.f"), wholeNumber(*number));
    return result;
}

bool matches(const QDateTime &date, const DateComparisonType &comparison)
{
    const QDateTime now = DateEnvironment::now();
    const QDateTime other = comparison.other();
    switch (comparison.kind()) {
    case DateComparisonType::isSameDay:
        return sameFields(date, other, true, true, true);
    case DateComparisonType::isSameWeek:
        return sameWeek(date, other);
    case DateComparisonType::isSameMonth:
        return sameFields(date, other, true, true, false);
    case DateComparisonType::isSameYear:
        return sameFields(date, other, true, false, false);
    case DateComparisonType::isEarlier:
        // Equality is included here and in isLater, so a moment equal to the other one matches
        // both.
        return date <= other;
    case DateComparisonType::isLater:
        return date >= other;
    case DateComparisonType::isToday:
        return sameFields(date, now, true, true, true);
    case DateComparisonType::isTomorrow:
        return shifted(date, DateComponentType::day, 1);
    case DateComparisonType::isYesterday:
        return shifted(date, DateComponentType::day, -1);
    case DateComparisonType::isThisWeek:
        return sameWeek(date, now);
    case DateComparisonType::isNextWeek:
        return shifted(date, DateComponentType::week, 1);
    case DateComparisonType::isLastWeek:
        return shifted(date, DateComponentType::week, -1);
    case DateComparisonType::isThisMonth:
        return sameFields(date, now, true, true, false);
    case DateComparisonType::isNextMonth:
        return shifted(date, DateComponentType::month, 1);
    case DateComparisonType::isLastMonth:
        return shifted(date, DateComponentType::month, -1);
    case DateComparisonType::isThisYear:
        return sameFields(date, now, true, false, false);
    case DateComparisonType::isNextYear:
        return shifted(date, DateComponentType::year, 1);
    case DateComparisonType::isLastYear:
        return shifted(date, DateComponentType::year, -1);
    case DateComparisonType::isInTheFuture:
        // Now itself counts as both future and past.
        return date >= now;
    case DateComparisonType::isInThePast:
        return date <= now;
    case DateComparisonType::isWeekday:
        // Defined as the opposite of the weekend, so exactly one of the two holds for a date.
        return !matches(date, DateComparisonType::isWeekend);
    case DateComparisonType::isWeekend: {
        const int weekday = fields(date).weekday;
        // Weekdays are numbered from Sunday as 1, so these are Sunday and Saturday, whatever the
        // locale.
        return weekday == 1 || weekday == 7;
    }
    }
    // Reached only for a kind that has no case above.
    return false;
}

} // namespace DateHelper
