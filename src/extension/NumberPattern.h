#pragma once

#include "extension/Decimal.h"

#include <QString>

// A positive number pattern such as "#,##0.00" or "$#,##0.##": literal prefix and suffix, grouping, minimum
// integer digits and minimum/maximum fraction digits. Always en_US separators ("," and ".").
class NumberPattern
{
public:
    NumberPattern() = default;
    explicit NumberPattern(const QString &pattern);

    int minimumIntegerDigits = 1;
    int minimumFractionDigits = 0;
    int maximumFractionDigits = 0;
    int groupingSize = 0; // 0: no grouping
    bool alwaysShowsDecimalSeparator = false;
    QString prefix;
    QString suffix;

    // Rounds to the maximum fraction digits (halves to even unless told otherwise); a negative number gets a
    // leading "-" in front of the prefix. Not-a-number gives nothing.
    QString format(const Decimal &value, Decimal::RoundingMode mode = Decimal::RoundingMode::Bankers) const;
};
