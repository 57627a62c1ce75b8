#pragma once

#include "extension/Decimal.h"

#include <QString>

#include <optional>

// Arithmetic on decimal text as the server sends it ("1234.5", "-0.25"), never through floating point.

enum class DecimalOperation { add, subtract, multiply, divide };

// text <operation> other. keepsPrecision false rounds the result to scale places with roundingMode; a non-empty
// positiveFormat formats the result with that number pattern. Empty or "null" operands count as 0. A divisor
// that reads as zero gives "0" (logged); an operand that is no number gives "NaN".
QString decimalCalculate(const QString &text, DecimalOperation operation, const QString &other, int scale = 0,
                         bool keepsPrecision = true, Decimal::RoundingMode roundingMode = Decimal::RoundingMode::Plain,
                         const QString &positiveFormat = QString());

// The same computation for new code: nothing when there is no value (a zero divisor or an unreadable operand),
// so that such a case cannot pass for a real 0.
std::optional<Decimal> decimalCalculateValue(const QString &text, DecimalOperation operation, const QString &other,
                                             int scale = 0, bool keepsPrecision = true,
                                             Decimal::RoundingMode roundingMode = Decimal::RoundingMode::Plain);

// Whether text lies between the two bounds (given in either order), both included. Unreadable texts lie nowhere.
bool isDecimalBetween(const QString &text, const QString &bound1, const QString &bound2);

// Rewrites a number text in its shortest exact form ("1.2300" -> "1.23", "5." -> "5", "1e3" -> "1000"); any other
// text stays as it is.
void normalizeDecimal(QString &text);

// The prefix in front of an amount, after a leading "-" ("-12.5" with "$" -> "-$12.5").
QString prefixedAmount(const QString &text, const QString &prefix);
