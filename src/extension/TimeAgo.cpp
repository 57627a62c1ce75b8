/*
 * Turns a moment into a localized "ago" text or, once it is old enough, a plain date. Both the
 * moment and the present are put in the same zone first, so years, months and days are counted by
 * that zone's calendar. Only the largest non-zero unit is worded: 2 days and 5 hours reads as 2
 * days.
 */
#include "extension/TimeAgo.h"

#include "extension/DateEnvironment.h"
#include "extension/DatePattern.h"
#include "platform/Localization.h"

#include <cmath>

namespace {

QString withNumber(const char *key, qint64 number)
{
    QString text = localized(QString::fromLatin1(key));
    text.replace(QLatin1String("%@"), QString::number(number));
    return text;
}

} // namespace

QString timeAgoText(double secondsSince1970)
{
    const QTimeZone zone = DateEnvironment::timeZone();
    const QDateTime moment =
        QDateTime::fromMSecsSinceEpoch(qint64(std::llround(secondsSince1970 * 1000.0)), QTimeZone::utc())
            .toTimeZone(zone);
    const QDateTime now = DateEnvironment::now().toTimeZone(zone);

    // Calendar difference: whole years, then months, then days, then hours and minutes of what remains.
    qint64 years = 0, months = 0, days = 0, hours = 0, minutes = 0;
    // A future moment skips the counting, leaves every unit at 0 and ends as 1 minute.
    if (moment < now) {
        QDateTime cursor = moment;
        while (cursor.addYears(1) <= now) {
            cursor = cursor.addYears(1);
            ++years;
        }
        while (cursor.addMonths(1) <= now) {
            cursor = cursor.addMonths(1);
            ++months;
        }
        // Steps by calendar day, so a day on which the clocks change still counts as one.
        while (cursor.addDays(1) <= now && days < 40) {
            cursor = cursor.addDays(1);
            ++days;
        }
        // Less than a day is normally left: 11100 seconds give 3 hours and 5 minutes.
        const qint64 rest = cursor.secsTo(now);
        hours = rest / 3600;
        minutes = (rest % 3600) / 60;
    }
    // The worded form lasts until 8 full days have passed, so 7 days and 23 hours still reads as 7
    // days.
    if (years >= 1 || months >= 1 || days >= 8)
        return DatePattern(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            .format(moment, zone, QLocale(QLocale::English, QLocale::UnitedStates));
    if (days >= 1)
        return withNumber("Transcation_Message_Day", days);
    if (hours >= 1)
        return withNumber("Transcation_Message_Hour", hours);
    return withNumber("Transcation_Message_Minute", std::max<qint64>(1, minutes));
}
