#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

// An exact decimal number: a base-10 mantissa of up to 38 significant digits with a decimal exponent
// (-128..127), or not-a-number. Results are exact whenever they fit in 38 digits; longer results are rounded
// to 38 significant digits, halves away from zero. Values are kept without trailing zeros, so equal numbers
// have equal representations.
class Decimal
{
public:
    enum class RoundingMode {
        Plain,   // to the nearest, halves away from zero
        Down,    // toward negative infinity
        Up,      // toward positive infinity
        Bankers, // to the nearest, halves to the even digit
    };

    static constexpr int maxDigits = 38;
    static constexpr int minExponent = -128;
    static constexpr int maxExponent = 127;

    Decimal() = default;
    Decimal(std::int64_t value); // NOLINT(google-explicit-constructor): integers are exact decimals
    Decimal(int value)
        : Decimal(std::int64_t(value))
    {}

    static Decimal nan();
    // Reads plain or exponent notation ("-12.50", ".5", "5.", "1e3"); anything else gives nothing.
    static std::optional<Decimal> parse(QStringView text);
    // As parse, but an unreadable text gives not-a-number.
    static Decimal fromString(QStringView text);
    // The number at the start of a text after leading white space ("12abc" -> 12); zero when there is none.
    static Decimal leadingNumber(QStringView text);

    bool isNaN() const { return m_nan; }
    bool isZero() const { return !m_nan && m_mantissa == 0; }
    bool isNegative() const { return m_negative; }
    bool isInteger() const { return !m_nan && m_exponent >= 0; }
    int exponent() const { return m_exponent; }
    // Number of digits after the point in the plain text.
    int fractionDigits() const { return m_nan || m_exponent >= 0 ? 0 : -m_exponent; }

    // Plain notation: no exponent, no trailing zeros, no grouping; "NaN" for not-a-number.
    QString toString() const;
    double toDouble() const;

    // Rounded to scale decimal places (a negative scale rounds to tens, hundreds ...).
    Decimal rounded(int scale, RoundingMode mode) const;
    Decimal negated() const;
    Decimal abs() const;

    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a, const Decimal &b);
    friend Decimal operator*(const Decimal &a, const Decimal &b);
    // Division by zero gives not-a-number.
    friend Decimal operator/(const Decimal &a, const Decimal &b);
    // (a / b).rounded(scale, mode), the same to the last digit, without 77-digit work when the operands are short.
    static Decimal quotient(const Decimal &a, const Decimal &b, int scale, RoundingMode mode);

    friend bool operator==(const Decimal &a, const Decimal &b);
    // Not-a-number is unordered against everything.
    friend std::partial_ordering operator<=>(const Decimal &a, const Decimal &b);

    using Mantissa = unsigned __int128;

private:
    friend struct DecimalAccess;

    Mantissa m_mantissa = 0;
    int m_exponent = 0;
    bool m_negative = false;
    bool m_nan = false;
};
