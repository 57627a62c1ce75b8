#include "extension/Decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>
#include <limits>

using Wide = boost::multiprecision::uint256_t;

namespace {

// 10^0 .. 10^77: the widest value a 256-bit integer holds is about 1.16e77.
const std::array<Wide, 78> &widePowers()
{
    static const std::array<Wide, 78> powers = [] {
        std::array<Wide, 78> p;
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10u;
        return p;
    }();
    return powers;
}

const std::array<Decimal::Mantissa, 39> &narrowPowers()
{
    static const std::array<Decimal::Mantissa, 39> powers = [] {
        std::array<Decimal::Mantissa, 39> p;
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10u;
        return p;
    }();
    return powers;
}

int digitCount(const Wide &value)
{
    if (value == 0)
        return 0;
    const unsigned bits = unsigned(boost::multiprecision::msb(value)) + 1;
    const int estimate = int((bits * 1233u) >> 12);
    return estimate + (estimate < 78 && value >= widePowers()[std::size_t(estimate)] ? 1 : 0);
}

int digitCount(Decimal::Mantissa value)
{
    int count = 0;
    const auto &p = narrowPowers();
    while (count < 39 && value >= p[std::size_t(count)])
        ++count;
    return count;
}

Wide toWide(Decimal::Mantissa value)
{
    Wide wide = std::uint64_t(value >> 64);
    wide <<= 64;
    wide |= std::uint64_t(value);
    return wide;
}

Decimal::Mantissa toNarrow(const Wide &value)
{
    const Wide low = value & Wide(~std::uint64_t(0));
    const Wide high = value >> 64;
    return (Decimal::Mantissa(high.convert_to<std::uint64_t>()) << 64) | low.convert_to<std::uint64_t>();
}

// Whether dropping a remainder r (with `sticky` marking more non-zero digits below it) from a quotient q moves
// the magnitude up by one; half is the remainder that stands for one half.
template <typename Int>
bool roundsUp(const Int &q, const Int &r, const Int &half, bool sticky, bool negative, Decimal::RoundingMode mode)
{
    const bool inexact = r != 0 || sticky;
    switch (mode) {
    case Decimal::RoundingMode::Plain:
        return r >= half && inexact;
    case Decimal::RoundingMode::Bankers:
        if (r > half || (r == half && sticky))
            return true;
        return r == half && half != 0 && (q & 1u) != 0;
    case Decimal::RoundingMode::Down:
        return negative && inexact;
    case Decimal::RoundingMode::Up:
        return !negative && inexact;
    }
    return false;
}

// value / 10^drop rounded by mode.
Wide dropDigits(const Wide &value, int drop, bool sticky, bool negative, Decimal::RoundingMode mode)
{
    if (drop <= 0)
        return value;
    if (drop > 77) {
        // Everything lies below the last kept digit and below one half of it.
        return roundsUp(Wide(0), value, widePowers()[77], sticky, negative, mode) ? Wide(1) : Wide(0);
    }
    const Wide &divisor = widePowers()[std::size_t(drop)];
    Wide q, r;
    boost::multiprecision::divide_qr(value, divisor, q, r);
    const Wide half = divisor / 2u;
    if (roundsUp(q, r, half, sticky, negative, mode))
        q += 1u;
    return q;
}

} // namespace

struct DecimalAccess
{
    // Builds a value from an exact magnitude (plus `sticky` for non-zero digits lost below it), rounding to
    // 38 digits, dropping trailing zeros and keeping the exponent in range.
    static Decimal make(bool negative, Wide mantissa, long long exponent, bool sticky = false)
    {
        Decimal d;
        // One rounding for both limits (38 digits, smallest exponent): rounding in two steps would round twice.
        const long long drop =
            std::max<long long>(digitCount(mantissa) - Decimal::maxDigits, Decimal::minExponent - exponent);
        if (drop > 0) {
            mantissa = dropDigits(mantissa, int(std::min<long long>(drop, 78)), sticky, negative,
                                  Decimal::RoundingMode::Plain);
            exponent += drop;
            if (digitCount(mantissa) > Decimal::maxDigits) {
                mantissa /= 10u; // a carry made 10^38: the dropped digit is a zero
                ++exponent;
            }
        }
        Decimal::Mantissa m = toNarrow(mantissa);
        if (m == 0)
            return d;
        while (m % 10u == 0) {
            m /= 10u;
            ++exponent;
        }
        if (exponent > Decimal::maxExponent) {
            const int missing = int(std::min<long long>(exponent - Decimal::maxExponent, 40));
            if (digitCount(m) + missing > Decimal::maxDigits)
                return Decimal::nan();
            m *= narrowPowers()[std::size_t(missing)];
            exponent -= missing;
        }
        d.m_mantissa = m;
        d.m_exponent = int(exponent);
        d.m_negative = negative;
        return d;
    }

    // make() for an exact magnitude that already fits 128 bits: no 256-bit work when it has at most 38 digits
    // and its exponent needs no rounding, which is the common case of prices, amounts and their products.
    static Decimal makeNarrow(bool negative, Decimal::Mantissa m, long long exponent)
    {
        if (m >= narrowPowers()[Decimal::maxDigits] || exponent < Decimal::minExponent)
            return make(negative, toWide(m), exponent);
        Decimal d;
        if (m == 0)
            return d;
        while (m > std::numeric_limits<std::uint64_t>::max() && m % 10u == 0) {
            m /= 10u;
            ++exponent;
        }
        if (m <= std::numeric_limits<std::uint64_t>::max()) {
            std::uint64_t small = std::uint64_t(m);
            while (small % 10u == 0) {
                small /= 10u;
                ++exponent;
            }
            m = small;
        }
        if (exponent > Decimal::maxExponent)
            return make(negative, toWide(m), exponent);
        d.m_mantissa = m;
        d.m_exponent = int(exponent);
        d.m_negative = negative;
        return d;
    }

    static const Decimal::Mantissa &mantissa(const Decimal &d) { return d.m_mantissa; }
    static int exponent(const Decimal &d) { return d.m_exponent; }

    static Decimal add(const Decimal &a, const Decimal &b, bool subtract)
    {
        if (a.m_nan || b.m_nan)
            return Decimal::nan();
        const bool bNegative = subtract ? !b.m_negative : b.m_negative;
        if (b.m_mantissa == 0)
            return a;
        if (a.m_mantissa == 0)
            return make(bNegative, toWide(b.m_mantissa), b.m_exponent);

        const bool aHigh = a.m_exponent >= b.m_exponent;
        const Decimal &hi = aHigh ? a : b;
        const Decimal &lo = aHigh ? b : a;
        const bool hiNegative = aHigh ? a.m_negative : bNegative;
        const bool loNegative = aHigh ? bNegative : a.m_negative;

        const int diff = hi.m_exponent - lo.m_exponent;
        if (diff <= Decimal::maxDigits && digitCount(hi.m_mantissa) + diff <= Decimal::maxDigits &&
            lo.m_mantissa < narrowPowers()[Decimal::maxDigits]) {
            // Both sides fit 38 digits at the lower exponent: the sum fits 128 bits and is exact.
            const Decimal::Mantissa hiNarrow = hi.m_mantissa * narrowPowers()[std::size_t(diff)];
            const Decimal::Mantissa loNarrow = lo.m_mantissa;
            if (hiNegative == loNegative)
                return makeNarrow(hiNegative, hiNarrow + loNarrow, lo.m_exponent);
            if (hiNarrow >= loNarrow)
                return makeNarrow(hiNegative, hiNarrow - loNarrow, lo.m_exponent);
            return makeNarrow(loNegative, loNarrow - hiNarrow, lo.m_exponent);
        }
        const int room = 77 - digitCount(hi.m_mantissa);
        const int shift = std::min(diff, room);
        const Wide hiWide = toWide(hi.m_mantissa) * widePowers()[std::size_t(shift)];
        Wide loWide = toWide(lo.m_mantissa);
        bool sticky = false;
        const int rest = diff - shift;
        if (rest > 0) {
            if (rest > 77) {
                sticky = loWide != 0;
                loWide = 0;
            } else {
                Wide q, r;
                boost::multiprecision::divide_qr(loWide, widePowers()[std::size_t(rest)], q, r);
                sticky = r != 0;
                loWide = q;
            }
        }
        const long long exponent = (long long)hi.m_exponent - shift;
        if (hiNegative == loNegative)
            return make(hiNegative, hiWide + loWide, exponent, sticky);
        // Opposite signs: the larger magnitude keeps its sign. A lost fraction of the smaller one borrows one unit.
        if (hiWide > loWide) {
            const Wide low = sticky ? loWide + 1u : loWide;
            return make(hiNegative, hiWide - low, exponent, sticky);
        }
        // Only reachable without a lost fraction: a shifted-down operand is far below the 77-digit one.
        return make(loNegative, loWide - hiWide, exponent, false);
    }
};

Decimal::Decimal(std::int64_t value)
{
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    *this = DecimalAccess::make(negative, Wide(magnitude), 0);
}

Decimal Decimal::nan()
{
    Decimal d;
    d.m_nan = true;
    return d;
}

namespace {

// Reads a number at the start of text; returns the number of characters used (0: none).
qsizetype scanNumber(QStringView text, Decimal &out)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    Wide mantissa = 0;
    int taken = 0;
    long long exponent = 0;
    bool sticky = false;
    bool anyDigit = false;
    bool pointSeen = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        anyDigit = true;
        const unsigned digit = unsigned(c.unicode() - u'0');
        if (taken < 76) {
            if (mantissa != 0 || digit != 0) {
                mantissa = mantissa * 10u + digit;
                ++taken;
            }
            if (pointSeen)
                --exponent;
        } else {
            // Beyond what the rounding needs: remember only that something non-zero was there.
            sticky = sticky || digit != 0;
            if (!pointSeen)
                ++exponent;
        }
    }
    if (!anyDigit)
        return 0;
    qsizetype used = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == u'-' || text[j] == u'+')) {
            expNegative = text[j] == u'-';
            ++j;
        }
        long long value = 0;
        bool expDigits = false;
        for (; j < n && text[j] >= u'0' && text[j] <= u'9'; ++j) {
            expDigits = true;
            value = std::min<long long>(value * 10 + (text[j].unicode() - u'0'), 1000000);
        }
        if (expDigits) {
            exponent += expNegative ? -value : value;
            used = j;
        }
    }
    out = DecimalAccess::make(negative, mantissa, exponent, sticky);
    return used;
}

} // namespace

std::optional<Decimal> Decimal::parse(QStringView text)
{
    Decimal value;
    const qsizetype used = scanNumber(text, value);
    if (used == 0 || used != text.size())
        return std::nullopt;
    return value;
}

Decimal Decimal::fromString(QStringView text)
{
    return parse(text).value_or(nan());
}

Decimal Decimal::leadingNumber(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    Decimal value;
    if (scanNumber(text.mid(start), value) == 0)
        return Decimal();
    return value;
}

QString Decimal::toString() const
{
    if (m_nan)
        return QStringLiteral("NaN");
    if (m_mantissa == 0)
        return QStringLiteral("0");
    // Digits backwards, then the text in one buffer: sign, integer digits or "0.", zeros, fraction.
    char digits[40];
    int length = 0;
    Mantissa m = m_mantissa;
    while (m > std::numeric_limits<std::uint64_t>::max()) {
        digits[length++] = char('0' + int(m % 10u));
        m /= 10u;
    }
    for (std::uint64_t small = std::uint64_t(m); small != 0; small /= 10u)
        digits[length++] = char('0' + int(small % 10u));

    char text[48 + 2 * 128];
    int at = 0;
    if (m_negative)
        text[at++] = '-';
    const int integerDigits = length + m_exponent; // digits before the point (<= 0: none)
    if (m_exponent >= 0) {
        for (int i = length - 1; i >= 0; --i)
            text[at++] = digits[i];
        for (int i = 0; i < m_exponent; ++i)
            text[at++] = '0';
    } else if (integerDigits <= 0) {
        text[at++] = '0';
        text[at++] = '.';
        for (int i = 0; i < -integerDigits; ++i)
            text[at++] = '0';
        for (int i = length - 1; i >= 0; --i)
            text[at++] = digits[i];
    } else {
        for (int i = length - 1; i >= 0; --i) {
            text[at++] = digits[i];
            if (i == length - integerDigits)
                text[at++] = '.';
        }
    }
    return QString::fromLatin1(text, at);
}

double Decimal::toDouble() const
{
    if (m_nan)
        return std::numeric_limits<double>::quiet_NaN();
    return toString().toDouble();
}

Decimal Decimal::rounded(int scale, RoundingMode mode) const
{
    if (m_nan || m_mantissa == 0 || m_exponent >= -scale)
        return *this;
    const int drop = -scale - m_exponent;
    if (drop <= Decimal::maxDigits) {
        const Mantissa divisor = narrowPowers()[std::size_t(drop)];
        Mantissa q = m_mantissa / divisor;
        const Mantissa r = m_mantissa % divisor;
        if (roundsUp(q, r, Mantissa(divisor / 2u), false, m_negative, mode))
            ++q;
        return DecimalAccess::makeNarrow(m_negative, q, -(long long)scale);
    }
    const Wide q = dropDigits(toWide(m_mantissa), drop, false, m_negative, mode);
    return DecimalAccess::make(m_negative, q, -(long long)scale);
}

Decimal Decimal::negated() const
{
    Decimal d = *this;
    if (!d.m_nan && d.m_mantissa != 0)
        d.m_negative = !d.m_negative;
    return d;
}

Decimal Decimal::abs() const
{
    Decimal d = *this;
    d.m_negative = false;
    return d;
}

Decimal operator+(const Decimal &a, const Decimal &b)
{
    return DecimalAccess::add(a, b, false);
}

Decimal operator-(const Decimal &a, const Decimal &b)
{
    return DecimalAccess::add(a, b, true);
}

Decimal operator*(const Decimal &a, const Decimal &b)
{
    if (a.m_nan || b.m_nan)
        return Decimal::nan();
    constexpr Decimal::Mantissa narrowLimit = std::numeric_limits<std::uint64_t>::max();
    if (a.m_mantissa <= narrowLimit && b.m_mantissa <= narrowLimit) // the product fits 128 bits
        return DecimalAccess::makeNarrow(a.m_negative != b.m_negative, a.m_mantissa * b.m_mantissa,
                                         (long long)a.m_exponent + b.m_exponent);
    return DecimalAccess::make(a.m_negative != b.m_negative, toWide(a.m_mantissa) * toWide(b.m_mantissa),
                               (long long)a.m_exponent + b.m_exponent);
}

Decimal operator/(const Decimal &a, const Decimal &b)
{
    if (a.m_nan || b.m_nan || b.m_mantissa == 0)
        return Decimal::nan();
    if (a.m_mantissa == 0)
        return Decimal();
    // Widen the dividend to 77 digits so that the quotient has at least 39 (38 kept plus one to round).
    const int shift = 77 - digitCount(a.m_mantissa);
    const Wide dividend = toWide(a.m_mantissa) * widePowers()[std::size_t(shift)];
    Wide q, r;
    boost::multiprecision::divide_qr(dividend, toWide(b.m_mantissa), q, r);
    return DecimalAccess::make(a.m_negative != b.m_negative, q, (long long)a.m_exponent - shift - b.m_exponent, r != 0);
}

Decimal Decimal::quotient(const Decimal &a, const Decimal &b, int scale, RoundingMode mode)
{
    // One rounding of the exact quotient equals the division's rounding to 38 digits followed by this one, unless
    // the first reaches the second's halfway point. With a divisor D below 10^18 the exact quotient lies at least
    // 10^-scale / 2D from any halfway point; while the rounded quotient stays below 10^18 units of 10^-scale, half
    // a 38th digit is a hundred times smaller than that, so it cannot bridge the gap.
    constexpr int shortDigits = 18;
    const auto &powers = narrowPowers();
    if (mode != RoundingMode::Plain || a.m_nan || b.m_nan || b.m_mantissa == 0 || a.m_mantissa == 0 ||
        a.m_mantissa >= powers[shortDigits] || b.m_mantissa >= powers[shortDigits] || scale < 0 || scale > 12)
        return (a / b).rounded(scale, mode);
    // |a / b| * 10^scale = a.m * 10^k / b.m
    const long long k = (long long)a.m_exponent - b.m_exponent + scale;
    Mantissa numerator = a.m_mantissa;
    Mantissa divisor = b.m_mantissa;
    if (k >= 0) {
        if (k > maxDigits - shortDigits)
            return (a / b).rounded(scale, mode);
        numerator *= powers[std::size_t(k)];
    } else {
        if (-k > shortDigits - digitCount(divisor))
            return (a / b).rounded(scale, mode);
        divisor *= powers[std::size_t(-k)];
    }
    Mantissa q = numerator / divisor;
    const Mantissa r = numerator % divisor;
    if (r != 0 && r >= divisor - r) // halves away from zero
        ++q;
    if (q >= powers[shortDigits])
        return (a / b).rounded(scale, mode);
    return DecimalAccess::makeNarrow(a.m_negative != b.m_negative, q, -(long long)scale);
}

bool operator==(const Decimal &a, const Decimal &b)
{
    if (a.m_nan || b.m_nan)
        return false;
    return a.m_mantissa == b.m_mantissa && a.m_exponent == b.m_exponent && a.m_negative == b.m_negative;
}

std::partial_ordering operator<=>(const Decimal &a, const Decimal &b)
{
    if (a.m_nan || b.m_nan)
        return std::partial_ordering::unordered;
    const bool aZero = a.m_mantissa == 0;
    const bool bZero = b.m_mantissa == 0;
    const int aSign = aZero ? 0 : (a.m_negative ? -1 : 1);
    const int bSign = bZero ? 0 : (b.m_negative ? -1 : 1);
    if (aSign != bSign)
        return aSign <=> bSign;
    if (aSign == 0)
        return std::partial_ordering::equivalent;
    // Same sign: compare magnitudes, then flip for negatives.
    std::strong_ordering magnitude = std::strong_ordering::equal;
    const int aTop = digitCount(a.m_mantissa) + a.m_exponent;
    const int bTop = digitCount(b.m_mantissa) + b.m_exponent;
    if (aTop != bTop) {
        magnitude = aTop <=> bTop;
    } else {
        const int common = std::min(a.m_exponent, b.m_exponent);
        const Wide aw = toWide(a.m_mantissa) * widePowers()[std::size_t(a.m_exponent - common)];
        const Wide bw = toWide(b.m_mantissa) * widePowers()[std::size_t(b.m_exponent - common)];
        magnitude = aw < bw ? std::strong_ordering::less
                            : (aw > bw ? std::strong_ordering::greater : std::strong_ordering::equal);
    }
    return aSign > 0 ? std::partial_ordering(magnitude) : std::partial_ordering(0 <=> magnitude);
}
