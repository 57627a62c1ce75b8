#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

// How far a date lies from now, as a short relative text, and calendar questions about a date.

enum class RelativeTimeType {
    nowPast,
    nowFuture,
    secondsPast,
    secondsFuture,
    oneMinutePast,
    oneMinuteFuture,
    minutesPast,
    minutesFuture,
    oneHourPast,
    oneHourFuture,
    hoursPast,
    hoursFuture,
    oneDayPast,
    oneDayFuture,
    daysPast,
    daysFuture,
    oneWeekPast,
    oneWeekFuture,
    weeksPast,
    weeksFuture,
    oneMonthPast,
    oneMonthFuture,
    monthsPast,
    monthsFuture,
    oneYearPast,
    oneYearFuture,
    yearsPast,
    yearsFuture
};

// A calendar question; the first six carry a second date.
class DateComparisonType
{
public:
    enum Case {
        isSameDay,
        isSameWeek,
        isSameMonth,
        isSameYear,
        isEarlier,
        isLater,
        isToday,
        isTomorrow,
        isYesterday,
        isThisWeek,
        isNextWeek,
        isLastWeek,
        isThisMonth,
        isNextMonth,
        isLastMonth,
        isThisYear,
        isNextYear,
        isLastYear,
        isInTheFuture,
        isInThePast,
        isWeekday,
        isWeekend
    };

    DateComparisonType(Case kind)
        : m_kind(kind)
    {} // NOLINT(google-explicit-constructor)
    static DateComparisonType with(Case kind, const QDateTime &other)
    {
        DateComparisonType type(kind);
        type.m_other = other;
        return type;
    }

    Case kind() const { return m_kind; }
    QDateTime other() const { return m_other; }

private:
    Case m_kind;
    QDateTime m_other;
};

namespace DateHelper {

// The English default text of a case, which is also its key in the text tables ("%.f minutes ago").
QString defaultTextKey(RelativeTimeType type);
// The default text in the user's language (the English text where no table has it).
QString defaultText(RelativeTimeType type);

RelativeTimeType relativeTimeType(const QDateTime &date);
// The relative text of the date; custom texts replace the defaults of their cases.
std::optional<QString> relativeText(const QDateTime &date, const QHash<RelativeTimeType, QString> &custom = {});

bool matches(const QDateTime &date, const DateComparisonType &comparison);

} // namespace DateHelper
