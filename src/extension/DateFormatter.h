#pragma once

#include "extension/DatePattern.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

#include <optional>

// A configured date formatter: a pattern, or a date style and a time style, in a time zone and a locale.
// A plain value: copies are independent and may be used on any thread.
class DateFormatter
{
public:
    enum class Style { none, shortStyle, mediumStyle, longStyle, fullStyle };

    static DateFormatter withPattern(const QString &pattern, const QTimeZone &zone, const QLocale &locale,
                                     bool lenient);
    static DateFormatter withStyles(Style dateStyle, Style timeStyle, bool relative, const QTimeZone &zone,
                                    const QLocale &locale, bool lenient);

    QString string(const QDateTime &moment) const;
    std::optional<QDateTime> date(const QString &text) const;

    QString pattern() const { return m_pattern.pattern(); }
    QTimeZone timeZone() const { return m_zone; }
    QLocale locale() const { return m_locale; }
    bool isLenient() const { return m_lenient; }

    // Names in the formatter's locale, the first for month 1 or weekday 1 (Sunday). width: 0 full, 1 short,
    // 2 very short.
    QStringList monthSymbols(int width) const;
    QStringList weekdaySymbols(int width) const;

private:
    DatePattern m_pattern;
    QTimeZone m_zone;
    QLocale m_locale;
    bool m_lenient = true;
    bool m_relative = false;
    Style m_dateStyle = Style::none;
    Style m_timeStyle = Style::none;
    QString m_timePattern;
};
