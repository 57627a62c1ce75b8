/*
 * Pairs a format kind with its pattern text, which is stored only for custom formats and looked up
 * for the named ones. A kind converts implicitly to this type, so callers can pass an enum value
 * directly. The text is only a description; formatting and parsing happen elsewhere.
 */
#pragma once

#include <QString>

// A named text format of dates; `custom` carries its pattern.
class DateFormatType
{
public:
    // The ISO cases must stay together, since isIso() tests the range from isoYear to
    // isoDateTimeFull.
    enum Case {
        custom,
        isoYear,
        isoYearMonth,
        isoDate,
        isoDateTime,
        isoDateTimeFull,
        dotNet,
        rss,
        altRSS,
        httpHeader,
        standard
    };

    DateFormatType(Case kind)
        : m_kind(kind)
    {} // NOLINT(google-explicit-constructor)
    // Passing the bare custom case to the constructor leaves the pattern empty; this is the way to
    // supply one.
    static DateFormatType customPattern(const QString &pattern)
    {
        DateFormatType type(custom);
        type.m_pattern = pattern;
        return type;
    }

    Case kind() const { return m_kind; }
    bool isIso() const { return m_kind >= isoYear && m_kind <= isoDateTimeFull; }
    QString formatText() const;

    bool operator==(const DateFormatType &other) const
    {
        // The pattern counts only for custom, as the other kinds have a fixed text.
        return m_kind == other.m_kind && (m_kind != custom || m_pattern == other.m_pattern);
    }

private:
    Case m_kind;
    QString m_pattern;
};

inline QString DateFormatType::formatText() const
{
    switch (m_kind) {
    case custom:
        return m_pattern;
    case isoYear:
        return QStringLiteral("yyyy");
    case isoYearMonth:
        return QStringLiteral("yyyy-MM");
    case isoDate:
        return QStringLiteral("yyyy-MM-dd");
    case isoDateTime:
        return QStringLiteral("yyyy-MM-dd'T'HH:mm:ssZ");
    case isoDateTimeFull:
        return QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.SSSZ");
    case dotNet:
        return QStringLiteral("/Date(%d%f)/");
    case rss:
        return QStringLiteral("EEE, d MMM yyyy HH:mm:ss ZZZ");
    case altRSS:
        return QStringLiteral("d MMM yyyy HH:mm:ss ZZZ");
    // The quoted GMT is literal text and converts nothing, so the formatter's zone has to be GMT
    // for the time to match it.
    case httpHeader:
        // An HTTP date (IMF-fixdate): English names, always GMT.
        return QStringLiteral("EEE, dd MMM yyyy HH:mm:ss 'GMT'");
    case standard:
        return QStringLiteral("EEE MMM dd HH:mm:ss Z yyyy");
    }
    return {};
}
