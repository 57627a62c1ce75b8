/*
 * Splits a date pattern into tokens once, then writes or reads dates by walking those tokens in
 * order. Each token is either a run of one repeated letter or a piece of literal text. Writing
 * first moves the moment into the requested zone and then appends the text of each token. Reading
 * keeps one position in the text that the tokens push forward, gathers raw numbers, and hands them
 * to makeDate at the end to be carried and joined. Both only read the token list, so neither
 * leaves state behind for the next call.
 */
#include "extension/DatePattern.h"

#include "extension/DateEnvironment.h"

#include <cstdlib>

namespace {

// The letters that parse can read as digits. Weekday, AM/PM and zone letters are left out, as they
// have their own readers.
bool isNumericField(QChar c)
{
    return c == u'y' || c == u'M' || c == u'L' || c == u'd' || c == u'H' || c == u'h' || c == u'm' || c == u's' ||
           c == u'S';
}

// Three or more M or L mean a month name, so MM is numeric and MMM is not. Parse uses this both to
// choose the reader and to see whether the next token continues the same run of digits.
bool isNumericToken(QChar field, int count)
{
    return isNumericField(field) && !((field == u'M' || field == u'L') && count >= 3);
}

// Division in C++ rounds toward zero, but carrying needs rounding down so that the remainder never
// goes negative: -1 / 12 is 0, while this gives -1. That turns month 0 into December of the year
// before.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The width is a minimum, so a longer number keeps all its digits: 2024 with width 1 stays "2024".
QString padded(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Seconds beyond a whole minute are dropped. -12600 becomes 210 minutes and then "-03:30" with the
// colon, "-0330" without it, or "-03" when minutes are left out.
QString offsetText(int seconds, bool colon, bool minutes)
{
    const QChar sign = seconds < 0 ? u'-' : u'+';
    const int total = std::abs(seconds) / 60;
    QString text = sign + padded(total / 60, 2);
    if (minutes)
        text += (colon ? QStringLiteral(":") : QString()) + padded(total % 60, 2);
    return text;
}

// Any count other than 3 or 4 gives the narrow name; format calls this only for counts of 3 and
// up.
QString monthName(const QLocale &locale, int month, int count)
{
    return locale.monthName(month, count == 3   ? QLocale::ShortFormat
                                   : count == 4 ? QLocale::LongFormat
                                                : QLocale::NarrowFormat);
}

// Day numbers follow Qt, Monday 1 to Sunday 7, unlike the Sunday-first numbering of
// DateFormatter's symbol lists. One to three letters all give the short name.
QString dayName(const QLocale &locale, int day, int count)
{
    return locale.dayName(day, count <= 3   ? QLocale::ShortFormat
                               : count == 4 ? QLocale::LongFormat
                                            : QLocale::NarrowFormat);
}

// Reads an offset from GMT at pos: "Z", "GMT", "UTC", "GMT+8", "+0800", "+08:00", "+08".
std::optional<int> readOffset(const QString &text, qsizetype &pos)
{
    // Works on a copy of the position, so pos moves only when an offset has been read.
    qsizetype i = pos;
    bool named = false;
    if (text.mid(i, 3).compare(QLatin1String("GMT"), Qt::CaseInsensitive) == 0 ||
        text.mid(i, 3).compare(QLatin1String("UTC"), Qt::CaseInsensitive) == 0) {
        i += 3;
        named = true;
    } else if (i < text.size() && (text[i] == u'Z' || text[i] == u'z')) {
        pos = i + 1;
        return 0;
    }
    // After GMT or UTC the sign and digits may be missing, which means offset 0. Without such a
    // name a sign is required.
    if (i >= text.size() || (text[i] != u'+' && text[i] != u'-')) {
        if (!named)
            return std::nullopt;
        pos = i;
        return 0;
    }
    const int sign = text[i] == u'-' ? -1 : 1;
    ++i;
    qsizetype start = i;
    while (i < text.size() && text[i].isDigit() && i - start < 4)
        ++i;
    const QString digits = text.mid(start, i - start);
    int hours = 0;
    int minutes = 0;
    if (digits.size() == 1 || digits.size() == 2) {
        hours = digits.toInt();
        if (i < text.size() && text[i] == u':') {
            const QString mm = text.mid(i + 1, 2);
            // A colon that isn't followed by two digits is left unread, and the hours stand alone.
            if (mm.size() == 2 && mm[0].isDigit() && mm[1].isDigit()) {
                minutes = mm.toInt();
                i += 3;
            }
        }
    } else if (digits.size() == 3 || digits.size() == 4) {
        // The last two digits are the minutes, so "530" is 5:30 and "0800" is 8:00.
        hours = digits.left(digits.size() - 2).toInt();
        minutes = digits.right(2).toInt();
    } else {
        return std::nullopt;
    }
    if (hours > 18 || minutes > 59)
        return std::nullopt;
    pos = i;
    // The sign covers hours and minutes together: "-03:30" gives -(10800 + 1800) = -12600.
    return sign * (hours * 3600 + minutes * 60);
}

} // namespace

// No pattern is refused: a quote that is never closed takes the rest of the pattern as literal
// text, and letters without a meaning still become field tokens.
DatePattern::DatePattern(const QString &pattern)
    : m_pattern(pattern)
{
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            // Quoted literal; '' is a single quote.
            qsizetype j = i + 1;
            QString literal;
            if (j < pattern.size() && pattern[j] == u'\'') {
                m_tokens.append({QChar(), 0, QStringLiteral("'")});
                i = j + 1;
                continue;
            }
            while (j < pattern.size()) {
                if (pattern[j] == u'\'') {
                    // A doubled quote inside quoted text is one quote and doesn't end it, so
                    // 'o''clock' gives o'clock.
                    if (j + 1 < pattern.size() && pattern[j + 1] == u'\'') {
                        literal += u'\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                literal += pattern[j++];
            }
            m_tokens.append({QChar(), 0, literal});
            i = j + 1;
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            qsizetype j = i;
            // The length of the run is the field's count, so "yyyy" becomes one token with count
            // 4.
            while (j < pattern.size() && pattern[j] == c)
                ++j;
            m_tokens.append({c, int(j - i), QString()});
            i = j;
        } else {
            // Neighbouring plain characters join the literal before them, including a quoted one,
            // so ", " is a single token when parse compares it.
            if (!m_tokens.isEmpty() && m_tokens.last().field.isNull())
                m_tokens.last().literal += c;
            else
                m_tokens.append({QChar(), 0, QString(c)});
            ++i;
        }
    }
}

QString DatePattern::format(const QDateTime &moment, const QTimeZone &zone, const QLocale &locale) const
{
    const QDateTime local = moment.toTimeZone(zone);
    const QDate date = local.date();
    const QTime time = local.time();
    // The offset is the one in force at this moment, so daylight saving time is included.
    const int offset = local.offsetFromUtc();
    QString out;
    for (const Token &t : m_tokens) {
        const int n = t.count;
        switch (t.field.unicode()) {
        case 0:
            out += t.literal;
            break;
        case 'y':
            // Two letters keep the last two digits, 2024 to "24"; other counts only set a minimum
            // width.
            out += n == 2 ? padded(date.year() % 100, 2) : padded(date.year(), n);
            break;
        case 'M':
        case 'L':
            out += n >= 3 ? monthName(locale, date.month(), n) : padded(date.month(), n);
            break;
        case 'd':
            out += padded(date.day(), n);
            break;
        case 'H':
            out += padded(time.hour(), n);
            break;
        case 'h':
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            out += padded(time.hour() % 12 == 0 ? 12 : time.hour() % 12, n);
            break;
        case 'm':
            out += padded(time.minute(), n);
            break;
        case 's':
            out += padded(time.second(), n);
            break;
        case 'S':
            // These are decimal places of the second, cut and not rounded: 7 ms is "007", so one
            // letter gives "0" and five give "00700".
            out += padded(time.msec(), 3).left(n).leftJustified(n, u'0');
            break;
        case 'E':
            out += dayName(locale, date.dayOfWeek(), n);
            break;
        case 'a':
            out += time.hour() < 12 ? locale.amText() : locale.pmText();
            break;
        case 'Z':
            // For eight hours ahead, up to three letters give "+0800", four give "GMT+08:00" and
            // five "+08:00". At offset 0 the last two become "GMT" and "Z".
            if (n <= 3)
                out += offsetText(offset, false, true);
            else if (n == 4)
                out += QLatin1String("GMT") + (offset == 0 ? QString() : offsetText(offset, true, true));
            else
                out += offset == 0 ? QStringLiteral("Z") : offsetText(offset, true, true);
            break;
        case 'z':
            out += QLatin1String("GMT") + (offset == 0 ? QString() : offsetText(offset, true, true));
            break;
        case 'X':
        case 'x':
            // Only the capital letter writes Z for offset 0. A single letter leaves out the
            // minutes unless they're needed: 28800 gives "+08", but 19800 gives "+0530".
            if (t.field == u'X' && offset == 0)
                out += u'Z';
            else
                out += offsetText(offset, n >= 3, n >= 2 || offset % 3600 != 0);
            break;
        default:
            // A letter without a meaning is written as it stands, and parse expects the same run
            // back.
            out += QString(n, t.field);
            break;
        }
    }
    return out;
}

std::optional<QDateTime> DatePattern::parse(const QString &text, const QTimeZone &zone, const QLocale &locale,
                                            bool lenient) const
{
    // Fields missing from the pattern keep these values, so a pattern with only a time yields that
    // time on 1 January 1970.
    qint64 year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, msec = 0;
    // Empty means the text had no AM/PM marker, which the hour step after the loop tells apart
    // from AM.
    std::optional<bool> pm;
    bool twelveHour = false;
    std::optional<int> offset;
    qsizetype pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && text[pos].isSpace())
            ++pos;
    };
    for (qsizetype k = 0; k < m_tokens.size(); ++k) {
        const Token &t = m_tokens[k];
        if (t.field.isNull()) {
            if (lenient) {
                // Blanks at the ends of the literal don't count, so ", " also matches a bare
                // comma, and a literal made only of blanks demands nothing.
                const QString want = t.literal.simplified();
                skipBlanks();
                if (!want.isEmpty()) {
                    if (text.mid(pos, want.size()).compare(want, Qt::CaseInsensitive) != 0)
                        return std::nullopt;
                    pos += want.size();
                }
            } else {
                if (text.mid(pos, t.literal.size()) != t.literal)
                    return std::nullopt;
                pos += t.literal.size();
            }
            continue;
        }
        if (lenient)
            skipBlanks();
        if (isNumericToken(t.field, t.count)) {
            // When another numeric field follows directly, only the count can separate them:
            // "yyyyMMdd" on "20240304" takes 4 digits, then 2, and the last field takes what
            // remains. Otherwise up to 10 digits are read, which always fit in a qint64.
            const bool fixed = k + 1 < m_tokens.size() && isNumericToken(m_tokens[k + 1].field, m_tokens[k + 1].count);
            const qsizetype maxDigits = fixed ? t.count : 10;
            qsizetype start = pos;
            while (pos < text.size() && pos - start < maxDigits && text[pos] >= u'0' && text[pos] <= u'9')
                ++pos;
            if (pos == start || (fixed && pos - start != t.count))
                return std::nullopt;
            const QString digits = text.mid(start, pos - start);
            const qint64 value = digits.toLongLong();
            switch (t.field.unicode()) {
            case 'y':
                year = value;
                // Two digits fall in a window ending 20 years after the current year: in 2024 the
                // limit is 44, so "44" is 2044 and "45" is 1945. A year written with more digits
                // is kept as it is.
                if (t.count == 2 && digits.size() == 2)
                    year = value + (value <= (DateEnvironment::now().date().year() % 100) + 20 ? 2000 : 1900);
                break;
            case 'M':
            case 'L':
                month = value;
                break;
            case 'd':
                day = value;
                break;
            case 'H':
                hour = value;
                break;
            case 'h':
                hour = value;
                // Converting waits until the loop is over, because the AM/PM marker may come
                // before or after the hour.
                twelveHour = true;
                break;
            case 'm':
                minute = value;
                break;
            case 's':
                second = value;
                break;
            case 'S':
                // The digits are a fraction, not a count: "5" becomes "5000" and then 500 ms,
                // while "1234567" is cut to 123.
                msec = QString(digits + QStringLiteral("000")).left(3).toLongLong();
                break;
            }
            continue;
        }
        switch (t.field.unicode()) {
        case 'M':
        case 'L':
        case 'E': {
            const int last = t.field == u'E' ? 7 : 12;
            int found = 0;
            qsizetype length = 0;
            // Full names are tried before short ones; otherwise "March" would match as "Mar" and
            // leave "ch" to break the next token. Narrow names come last because several months
            // can share one letter, and the first match wins.
            for (int format : {4, 3, 5}) {
                for (int i = 1; i <= last && !found; ++i) {
                    const QString name = t.field == u'E' ? dayName(locale, i, format) : monthName(locale, i, format);
                    if (!name.isEmpty() && text.mid(pos, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                        found = i;
                        length = name.size();
                    }
                }
                if (found)
                    break;
            }
            if (!found)
                return std::nullopt;
            pos += length;
            // A weekday name is read past but has no effect on the date.
            if (t.field != u'E')
                month = found;
            break;
        }
        case 'a': {
            if (text.mid(pos, locale.amText().size()).compare(locale.amText(), Qt::CaseInsensitive) == 0) {
                pm = false;
                pos += locale.amText().size();
            } else if (text.mid(pos, locale.pmText().size()).compare(locale.pmText(), Qt::CaseInsensitive) == 0) {
                pm = true;
                pos += locale.pmText().size();
            } else {
                return std::nullopt;
            }
            break;
        }
        case 'Z':
        case 'z':
        case 'X':
        case 'x': {
            // The letter and its count don't matter when reading: any spelling that readOffset
            // knows is accepted.
            offset = readOffset(text, pos);
            if (!offset)
                return std::nullopt;
            break;
        }
        default:
            if (text.mid(pos, t.count) != QString(t.count, t.field))
                return std::nullopt;
            pos += t.count;
            break;
        }
    }
    if (lenient)
        skipBlanks();
    // Text left over after the last token makes the reading fail in lenient mode too; only blanks
    // are forgiven there.
    if (pos != text.size())
        return std::nullopt;
    if (twelveHour) {
        if (!lenient && (hour < 1 || hour > 12))
            return std::nullopt;
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12 and
        // 1 PM is 13. Without a marker the hour counts as morning.
        hour = hour % 12 + (pm.value_or(false) ? 12 : 0);
    } else if (pm && *pm && hour < 12) {
        // A 24-hour field with a PM marker: 3 becomes 15, while 15 stays as it is.
        hour += 12;
    }
    // makeDate would carry such values into the next unit, so a strict reading must refuse them
    // first. Lower bounds are tested only for month and day, as the digits read can't be negative.
    if (!lenient) {
        if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        const QDate first(int(year), int(month), 1);
        if (!first.isValid() || day > first.daysInMonth())
            return std::nullopt;
    }
    // An offset written in the text wins over the caller's zone.
    const QTimeZone effective = offset ? QTimeZone(*offset) : zone;
    return makeDate(year, month, day, hour, minute, second, msec, effective);
}

std::optional<QDateTime> DatePattern::makeDate(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute,
                                               qint64 second, qint64 msec, const QTimeZone &zone)
{
    // Carrying runs from the smallest unit up, since each step can overflow the next: 23:59:60
    // becomes minute 60, then hour 24, then one more day. In each pair the quotient is passed on
    // before the value is reduced.
    second += floorDiv(msec, 1000);
    msec -= floorDiv(msec, 1000) * 1000;
    minute += floorDiv(second, 60);
    second -= floorDiv(second, 60) * 60;
    hour += floorDiv(minute, 60);
    minute -= floorDiv(minute, 60) * 60;
    day += floorDiv(hour, 24);
    hour -= floorDiv(hour, 24) * 24;
    // Months start at 1, so they're shifted by one for the division: month 14 gives 13 / 12 = 1
    // extra year and month 2.
    year += floorDiv(month - 1, 12);
    month -= floorDiv(month - 1, 12) * 12;
    // Limits the values before the year is narrowed to int and the days are added.
    if (year < -100000 || year > 100000 || std::llabs(day) > 100000000)
        return std::nullopt;
    // Counting from the first of the month carries days either way: day 0 of March 2024 is 1 March
    // minus one day, 29 February.
    const QDate date = QDate(int(year), int(month), 1).addDays(day - 1);
    // QDate has no year 0, so that year ends here too.
    if (!date.isValid() || !zone.isValid())
        return std::nullopt;
    const QDateTime result(date, QTime(int(hour), int(minute), int(second), int(msec)), zone);
    if (!result.isValid())
        return std::nullopt;
    return result;
}
