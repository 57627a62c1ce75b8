/*
 * Reads text into moments and writes moments as text, choosing a route by the kind of format or
 * style. ISO formats use the shared cache's ISO formatter, the dotNet kind is worked out here from
 * milliseconds since the epoch, and the rest share patternFormatter. A style request either
 * combines a date and a time style or picks one name from a localized list by a calendar
 * component. Functions that return an optional give nullopt when the input, the zone or the
 * formatter is no use.
 */
#include "extension/DateHelper.h"

#include "extension/ConcurrentFormatterCache.h"
#include "extension/DateCalendar.h"

#include <QRegularExpression>

#include <cmath>

namespace DateHelper {

namespace {

// The cached formatter for a pattern format; HTTP dates are always GMT in the C locale, whatever was asked.
std::optional<DateFormatter> patternFormatter(const DateFormatType &format, const TimeZoneType &zone,
                                              const QLocale &locale, bool isLenient)
{
    std::optional<QTimeZone> resolved = zone.resolved();
    QLocale effectiveLocale = locale;
    if (format.kind() == DateFormatType::httpHeader) {
        resolved = QTimeZone(0);
        effectiveLocale = QLocale::c();
    }
    // This test comes after the HTTP branch, so an HTTP date still gets a formatter when the
    // requested zone can't be resolved.
    if (!resolved)
        return std::nullopt;
    return ConcurrentFormatterCache::shared().dateFormatter(format.formatText(), *resolved, effectiveLocale, isLenient);
}

} // namespace

std::optional<QDateTime> fromText(const QString &text, const DateFormatType &format, const TimeZoneType &zone,
                                  const QLocale &locale, bool isLenient)
{
    if (text.isEmpty())
        return std::nullopt;
    if (format.isIso()) {
        const auto formatter = ConcurrentFormatterCache::shared().isoFormatter(format, zone, locale);
        return formatter ? formatter->date(text) : std::nullopt;
    }
    if (format.kind() == DateFormatType::dotNet) {
        // A backslash before either slash is optional, and the match may lie anywhere in the text.
        // The offset is accepted but doesn't shift the result, because the milliseconds already
        // count from the epoch in UTC.
        static const QRegularExpression expression(QStringLiteral(R"(\\?/Date\((\d+)(([+-]\d{2})(\d{2}))?\)\\?/)"));
        const QRegularExpressionMatch match = expression.match(text);
        if (!match.hasMatch())
            return std::nullopt;
        bool ok = false;
        const double milliseconds = match.captured(1).toDouble(&ok);
        // The bound lies below the largest qint64, about 9.22e18, so the cast below can't
        // overflow.
        if (!ok || !std::isfinite(milliseconds) || std::abs(milliseconds) > 8.64e18)
            return std::nullopt;
        return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), QTimeZone::utc());
    }
    QString input = text;
    // Only a capital Z at the very end is replaced, and on a copy, so "12:00:00 Z" is read as
    // "12:00:00 GMT".
    if ((format.kind() == DateFormatType::rss || format.kind() == DateFormatType::altRSS) && input.endsWith(u'Z')) {
        input.chop(1);
        input += QLatin1String("GMT");
    }
    const auto formatter = patternFormatter(format, zone, locale, isLenient);
    return formatter ? formatter->date(input) : std::nullopt;
}

std::optional<QDateTime> detectFromText(const QString &text)
{
    static const QRegularExpression numeric(
        QStringLiteral(R"((\d{4})[-/.](\d{1,2})[-/.](\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?)"));
    static const QRegularExpression named(QStringLiteral(R"((\d{1,2}) ([A-Za-z]{3,9}) (\d{4}))"));
    const QTimeZone zone = DateEnvironment::timeZone();
    for (QRegularExpressionMatchIterator it = numeric.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // Groups that took no part in the match are empty and convert to 0, so a date without a
        // time means midnight and "14:05" gets second 0.
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        // The expression checks only the shape. Something like 2024-13-40 is passed over here and
        // the search goes on with the next match.
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, zone);
    }
    for (QRegularExpressionMatchIterator it = named.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The C locale keeps month names English whatever the user's language. The expression also
        // lets through phrases such as "12 files 2024"; the parse refuses those and the loop
        // continues. Full names work too, since a name field tries several widths.
        const auto date = DatePattern(QStringLiteral("d MMM yyyy")).parse(m.captured(0), zone, QLocale::c(), false);
        if (date)
            return date;
    }
    return std::nullopt;
}

std::optional<QString> textForFormat(const QDateTime &date, const DateFormatType &format, const TimeZoneType &zone,
                                     const QLocale &locale)
{
    if (!date.isValid())
        return std::nullopt;
    if (format.isIso()) {
        const auto formatter = ConcurrentFormatterCache::shared().isoFormatter(format, zone, locale);
        return formatter ? std::optional<QString>(formatter->string(date)) : std::nullopt;
    }
    if (format.kind() == DateFormatType::dotNet) {
        // Whole milliseconds and the default zone's offset at that moment, as "/Date(1700000000000+0800)/".
        const int offset = date.toTimeZone(DateEnvironment::defaultTimeZone()).offsetFromUtc();
        // The sign is written separately, so the digits come from the absolute offset: -12600
        // seconds gives 210 minutes, written as "-", "03" and "30".
        const int minutes = std::abs(offset) / 60;
        return QStringLiteral("/Date(%1%2%3%4)/")
            .arg(date.toMSecsSinceEpoch())
            .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
            .arg(minutes / 60, 2, 10, QLatin1Char('0'))
            .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    const auto formatter = patternFormatter(format, zone, locale, true);
    return formatter ? std::optional<QString>(formatter->string(date)) : std::nullopt;
}

// Doesn't test the date itself; textForStyle rejects an invalid one before calling.
QString textForStyles(const QDateTime &date, DateFormatter::Style dateStyle, DateFormatter::Style timeStyle,
                      bool isRelative, const QTimeZone &zone, const QLocale &locale)
{
    return ConcurrentFormatterCache::shared()
        .styleFormatter(dateStyle, timeStyle, isRelative, zone, locale, true)
        .string(date);
}

QString ordinalText(int number, const QLocale &locale)
{
    // The C locale counts as English here.
    if (locale.language() != QLocale::English && locale.language() != QLocale::C)
        return QString::number(number) + u'.';
    const int lastTwo = std::abs(number) % 100;
    const int last = std::abs(number) % 10;
    const char *suffix = "th";
    // 11, 12 and 13 keep "th" in every hundred: 112 has last two digits 12 and gives "112th",
    // while 122 gives "122nd".
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1)
            suffix = "st";
        else if (last == 2)
            suffix = "nd";
        else if (last == 3)
            suffix = "rd";
    }
    return QString::number(number) + QLatin1String(suffix);
}

std::optional<QString> textForStyle(const QDateTime &date, DateStyleType style)
{
    if (!date.isValid())
        return std::nullopt;
    const QTimeZone zone = DateEnvironment::timeZone();
    const QLocale locale = DateEnvironment::locale();
    // The default branch stands for the full style. That is sound only because the lambda is
    // called just for the four styles grouped in the switch below.
    const auto styleOf = [](DateStyleType s) {
        switch (s) {
        case DateStyleType::shortStyle:
            return DateFormatter::Style::shortStyle;
        case DateStyleType::mediumStyle:
            return DateFormatter::Style::mediumStyle;
        case DateStyleType::longStyle:
            return DateFormatter::Style::longStyle;
        default:
            return DateFormatter::Style::fullStyle;
        }
    };
    switch (style) {
    case DateStyleType::shortStyle:
    case DateStyleType::mediumStyle:
    case DateStyleType::longStyle:
    case DateStyleType::fullStyle:
        return textForStyles(date, styleOf(style), styleOf(style), false, zone, locale);
    case DateStyleType::ordinalDay: {
        const auto day = componentValue(date, DateComponentType::day);
        return day ? std::optional<QString>(ordinalText(*day, locale)) : std::nullopt;
    }
    default:
        break;
    }
    // Only the locale's name lists are taken from this formatter, so its pattern has no influence
    // on the result.
    const DateFormatter formatter = ConcurrentFormatterCache::shared().dateFormatter(
        DateFormatType(DateFormatType::standard).formatText(), zone, locale, true);
    const bool weekdayStyle = style == DateStyleType::weekday || style == DateStyleType::shortWeekday ||
                              style == DateStyleType::veryShortWeekday;
    // Any style not named here gets the very short width, and any that isn't a weekday style is
    // treated as a month.
    const int width = (style == DateStyleType::weekday || style == DateStyleType::month)             ? 0
                      : (style == DateStyleType::shortWeekday || style == DateStyleType::shortMonth) ? 1
                                                                                                     : 2;
    const auto index = componentValue(date, weekdayStyle ? DateComponentType::weekday : DateComponentType::month);
    if (!index)
        return std::nullopt;
    const QStringList names = weekdayStyle ? formatter.weekdaySymbols(width) : formatter.monthSymbols(width);
    // Component values start at 1 and the list at 0. The check keeps the subscript below within
    // the list.
    if (*index < 1 || *index > names.size())
        return std::nullopt;
    return names[*index - 1];
}

} // namespace DateHelper
