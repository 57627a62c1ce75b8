/*
 * Converts between a one-word style text and its enum value through one table, in which an
 * enumerator's position is the index of its name.
 */
#pragma once

#include <QString>

#include <array>
#include <optional>

// One-word styles of a date text; the raw value of each is its name.
enum class DateStyleType {
    shortStyle,
    mediumStyle,
    longStyle,
    fullStyle,
    ordinalDay,
    weekday,
    shortWeekday,
    veryShortWeekday,
    month,
    shortMonth,
    veryShortMonth
};

// Must keep the order of the enumerators, since both conversions cast between index and value:
// shortWeekday is 6, and so is the index of its name.
inline const std::array<const char *, 11> &dateStyleTypeNames()
{
    static const std::array<const char *, 11> names{"short",      "medium",     "long",          "full",
                                                    "ordinalDay", "weekday",    "shortWeekday",  "veryShortWeekday",
                                                    "month",      "shortMonth", "veryShortMonth"};
    return names;
}

inline QString rawValue(DateStyleType style)
{
    return QString::fromLatin1(dateStyleTypeNames()[std::size_t(style)]);
}

// The match is exact and case-sensitive: "short" gives shortStyle, while "Short" or "shortStyle"
// gives nothing.
inline std::optional<DateStyleType> dateStyleTypeFromText(const QString &text)
{
    for (std::size_t i = 0; i < dateStyleTypeNames().size(); ++i) {
        if (text == QLatin1String(dateStyleTypeNames()[i]))
            return DateStyleType(i);
    }
    return std::nullopt;
}
