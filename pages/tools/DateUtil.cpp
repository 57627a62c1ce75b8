/*
 * Builds the date, age and duration texts shown on the pages. The date functions share one small
 * pattern formatter that works on local time; the optional timestamps first pass formatDateStr(),
 * which puts two dashes in place of an unusable one. Ages and durations are computed with
 * whole-number division, so a part that isn't full yet is dropped unless a function rounds
 * explicitly.
 */
#include "DateUtil.h"

namespace lumen::DateUtil {

namespace {

// Two is the minimum width, not a limit: 7 gives 07 and 123 stays 123.
QString two(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString format(const QDateTime &local, const QString &pattern)
{
    const QDate d = local.date();
    const QTime t = local.time();
    QString out;
    // Reads the pattern from left to right, taking a whole piece where one starts and copying a
    // single character otherwise. Case tells month from minute: on 5 March at 14:09, "MM/dd HH:mm"
    // gives 03/05 14:09.
    for (qsizetype i = 0; i < pattern.size();) {
        const QStringView rest = QStringView(pattern).mid(i);
        if (rest.startsWith(u"yyyy")) {
            out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            i += 4;
        } else if (rest.startsWith(u"MM")) {
            out += two(d.month());
            i += 2;
        } else if (rest.startsWith(u"dd")) {
            out += two(d.day());
            i += 2;
        } else if (rest.startsWith(u"HH")) {
            out += two(t.hour());
            i += 2;
        } else if (rest.startsWith(u"mm")) {
            out += two(t.minute());
            i += 2;
        } else if (rest.startsWith(u"ss")) {
            out += two(t.second());
            i += 2;
        } else {
            out += pattern[i];
            ++i;
        }
    }
    return out;
}

QDateTime local(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

} // namespace

QString formatDateStr(const std::optional<qint64> &ms, const QString &pattern)
{
    // Zero and negative times count as not set, just like an absent value.
    if (!ms || *ms < 1)
        return QStringLiteral("--");
    return format(local(*ms), pattern);
}

QString formatYMDHMS(const std::optional<qint64> &ms)
{
    return formatDateStr(ms, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString formatYMD(const std::optional<qint64> &ms)
{
    return formatDateStr(ms, QStringLiteral("yyyy-MM-dd"));
}

QString formatMD(const std::optional<qint64> &ms)
{
    return formatDateStr(ms, QStringLiteral("MM/dd"));
}

QString formatYearMonth(const QDateTime &date)
{
    return format(date, QStringLiteral("yyyy-MM"));
}

QString getCommentTime(qint64 ms, qint64 nowMs,
                       const std::function<QString(const QString &, const QString &)> &translate)
{
    constexpr qint64 day = 86'400'000;
    const qint64 diff = nowMs - ms;
    // A post stamped ahead of the phone's clock is a few moments old, not 23 hours.
    if (diff < 0)
        return QStringLiteral("Just");
    // Splits the age into full days, then full hours and minutes of the remainder. An age of
    // 5,400,000 ms is 0 days, 1 hour and 30 minutes, and is shown as 1 hour because only the
    // largest unit is used.
    const qint64 days = diff / day;
    const qint64 rest = diff % day;
    const qint64 hours = rest / 3'600'000;
    const qint64 minutes = (rest % 3'600'000) / 60'000;
    if (days == 0 && hours == 0 && minutes == 0)
        return QStringLiteral("Just");
    if (days == 0 && hours == 0)
        return translate(QStringLiteral("Transcation_Message_Minute"), QString::number(minutes));
    if (days == 0)
        return translate(QStringLiteral("Transcation_Message_Hour"), QString::number(hours));
    // Day counts run from 1 to 6; from 604,800,000 ms, seven full days, the date itself is shown.
    if (days <= 6)
        return translate(QStringLiteral("Transcation_Message_Day"), QString::number(days));
    return format(local(ms), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString durationToStr(std::chrono::microseconds duration)
{
    using namespace std::chrono;
    // Each count is a total, so the larger unit is subtracted from it below: 3725 seconds are 1
    // hour, 62 minutes in total and 3725 seconds in total, giving 01:02:05. Hours aren't wrapped
    // at 24.
    const qint64 hours = duration_cast<std::chrono::hours>(duration).count();
    const qint64 totalMinutes = duration_cast<std::chrono::minutes>(duration).count();
    const qint64 totalSeconds = duration_cast<std::chrono::seconds>(duration).count();
    return two(hours) + u':' + two(totalMinutes - 60 * hours) + u':' + two(totalSeconds - 60 * totalMinutes);
}

QString getTradeCycle(qint64 seconds)
{
    // Zero means no cycle to show. Other values below a minute give 0Minutes.
    if (seconds == 0)
        return QStringLiteral("--");
    // From two hours on the text is a decimal number of hours: 7218 seconds give (721800 + 1800) /
    // 3600 = 201, shown as 2.01Hours.
    if (seconds >= 7200) {
        // Hundredths of an hour, rounded half up, without floating point.
        const qint64 hundredths = (seconds * 100 + 1800) / 3600;
        return QString::number(hundredths / 100) + u'.' + two(hundredths % 100) + QStringLiteral("Hours");
    }
    // Between one and two hours both units appear, so 5400 seconds give 1Hours30Minutes.
    if (seconds >= 3600)
        return QString::number(seconds / 3600) + QStringLiteral("Hours") + QString::number((seconds % 3600) / 60) +
               QStringLiteral("Minutes");
    return QString::number(seconds / 60) + QStringLiteral("Minutes");
}

// The text ends with the pattern's space. Unlike formatDateStr(), this has no placeholder, so 0
// gives the local date of the epoch.
QString milliseconds2DateNoTime(qint64 ms)
{
    return format(local(ms), QStringLiteral("yyyy-MM-dd "));
}

} // namespace lumen::DateUtil
