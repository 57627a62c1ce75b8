/*
 * Turns a pattern or a pair of styles into a DatePattern and uses it, with a stored zone, locale
 * and leniency, to write and read dates. Both factories fill in a fresh object, and the formatting
 * and parsing methods leave it unchanged. Relative formatting is a shortcut taken before the
 * normal pattern, for dates close to the current day.
 */
#include "extension/DateFormatter.h"

#include "extension/DateEnvironment.h"

namespace {

// The order of month, day and year is fixed here; the locale comes in only when the pattern is
// formatted or parsed.
QString datePatternFor(DateFormatter::Style style)
{
    switch (style) {
    case DateFormatter::Style::none:
        return {};
    case DateFormatter::Style::shortStyle:
        return QStringLiteral("M/d/yy");
    case DateFormatter::Style::mediumStyle:
        return QStringLiteral("MMM d, y");
    case DateFormatter::Style::longStyle:
        return QStringLiteral("MMMM d, y");
    case DateFormatter::Style::fullStyle:
        return QStringLiteral("EEEE, MMMM d, y");
    }
    return {};
}

QString timePatternFor(DateFormatter::Style style)
{
    switch (style) {
    case DateFormatter::Style::none:
        return {};
    case DateFormatter::Style::shortStyle:
        return QStringLiteral("h:mm a");
    case DateFormatter::Style::mediumStyle:
        return QStringLiteral("h:mm:ss a");
    case DateFormatter::Style::longStyle:
        return QStringLiteral("h:mm:ss a z");
    case DateFormatter::Style::fullStyle:
        return QStringLiteral("h:mm:ss a zzzz");
    }
    return {};
}

QString joined(const QString &date, const QString &time)
{
    // With either part empty the other stands alone, without a stray comma.
    if (date.isEmpty() || time.isEmpty())
        return date + time;
    return date + QStringLiteral(", ") + time;
}

} // namespace

DateFormatter DateFormatter::withPattern(const QString &pattern, const QTimeZone &zone, const QLocale &locale,
                                         bool lenient)
{
    DateFormatter f;
    f.m_pattern = DatePattern(pattern);
    f.m_zone = zone;
    f.m_locale = locale;
    f.m_lenient = lenient;
    return f;
}

DateFormatter DateFormatter::withStyles(Style dateStyle, Style timeStyle, bool relative, const QTimeZone &zone,
                                        const QLocale &locale, bool lenient)
{
    DateFormatter f;
    f.m_pattern = DatePattern(joined(datePatternFor(dateStyle), timePatternFor(timeStyle)));
    // Kept apart from the joined pattern so that string() can swap the date part for a word and
    // still format the time.
    f.m_timePattern = timePatternFor(timeStyle);
    f.m_dateStyle = dateStyle;
    f.m_timeStyle = timeStyle;
    f.m_relative = relative;
    f.m_zone = zone;
    f.m_locale = locale;
    f.m_lenient = lenient;
    return f;
}

QString DateFormatter::string(const QDateTime &moment) const
{
    if (m_relative && m_dateStyle != Style::none) {
        // Both moments become dates in the formatter's zone before they are compared, so the count
        // follows midnights and not hours. At 00:30, a moment at 23:30 the evening before gives -1
        // and reads Yesterday.
        const qint64 days = DateEnvironment::now().toTimeZone(m_zone).date().daysTo(moment.toTimeZone(m_zone).date());
        if (days >= -1 && days <= 1) {
            const QString word = days == 0 ? QStringLiteral("Today")
                                           : (days > 0 ? QStringLiteral("Tomorrow") : QStringLiteral("Yesterday"));
            return joined(word, DatePattern(m_timePattern).format(moment, m_zone, m_locale));
        }
    }
    return m_pattern.format(moment, m_zone, m_locale);
}

// Reads with the full pattern, even for a relative formatter; the day words that string() writes
// are not part of it.
std::optional<QDateTime> DateFormatter::date(const QString &text) const
{
    return m_pattern.parse(text, m_zone, m_locale, m_lenient);
}

QStringList DateFormatter::monthSymbols(int width) const
{
    QStringList names;
    // Width 0 selects full names and 1 short ones; any other value gives the narrow form.
    const auto format = width == 0 ? QLocale::LongFormat : (width == 1 ? QLocale::ShortFormat : QLocale::NarrowFormat);
    for (int month = 1; month <= 12; ++month)
        names << m_locale.monthName(month, format);
    return names;
}

QStringList DateFormatter::weekdaySymbols(int width) const
{
    QStringList names;
    const auto format = width == 0 ? QLocale::LongFormat : (width == 1 ? QLocale::ShortFormat : QLocale::NarrowFormat);
    // Qt numbers Sunday as 7, so it is added first by hand. The list then runs Sunday to Saturday,
    // and a weekday counted from Sunday as 1 is found at index weekday - 1.
    names << m_locale.dayName(Qt::Sunday, format);
    for (int day = Qt::Monday; day <= Qt::Saturday; ++day)
        names << m_locale.dayName(day, format);
    return names;
}
