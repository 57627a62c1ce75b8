#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

// A date pattern in the Unicode notation ("yyyy-MM-dd HH:mm:ss", "EEE, d MMM yyyy HH:mm:ss ZZZ"), written and
// read in a time zone and a locale. Supported fields: y, M/L, d, H, h, m, s, S, E, a, Z, z, X/x; quoted text and
// other characters are literals. A lenient reading also carries out-of-range fields into the next unit
// (31 February -> 3 March) and ignores case and blanks; a strict one refuses them.
class DatePattern
{
public:
    DatePattern() = default;
    explicit DatePattern(const QString &pattern);

    QString pattern() const { return m_pattern; }
    QString format(const QDateTime &moment, const QTimeZone &zone, const QLocale &locale) const;
    std::optional<QDateTime> parse(const QString &text, const QTimeZone &zone, const QLocale &locale,
                                   bool lenient) const;

    // A date from fields with the calendar's carrying of out-of-range values (minute 60 -> next hour).
    static std::optional<QDateTime> makeDate(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute,
                                             qint64 second, qint64 msec, const QTimeZone &zone);

private:
    struct Token
    {
        QChar field; // null for a literal
        int count = 0;
        QString literal;
    };

    QString m_pattern;
    QList<Token> m_tokens;
};
