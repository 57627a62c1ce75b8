/*
 * Does decimal arithmetic on numbers held as text and returns the result as text or as a value.
 * Both calculate functions go through compute, which reads the operands, applies the operation,
 * rounds and reports a Failure. They differ in how they treat that failure: the value form returns
 * nothing, the text form still returns a text. The other functions compare, normalize or prefix
 * such texts without compute.
 */
#include "extension/DecimalText.h"

#include "extension/NumberPattern.h"
#include "platform/Logging.h"

#include <limits>

namespace {

QString operand(const QString &text)
{
    if (text.isEmpty() || text.contains(QLatin1String("null")))
        return QStringLiteral("0");
    return text;
}

// Within 16 bits, negating the scale and subtracting an exponent in Decimal::rounded cannot
// overflow an int.
int clampScale(int scale)
{
    return std::clamp(scale, int(std::numeric_limits<qint16>::min()), int(std::numeric_limits<qint16>::max()));
}

enum class Failure { none, zeroDivisor, unreadable };

Decimal compute(const QString &text, DecimalOperation operation, const QString &other, int scale, bool keepsPrecision,
                Decimal::RoundingMode mode, Failure &failure)
{
    failure = Failure::none;
    // leadingNumber is laxer than fromString: a divisor such as "null" or "abc" reads as zero and
    // stops here, while "12abc" passes as 12 and is then rejected as unreadable below.
    if (operation == DecimalOperation::divide && Decimal::leadingNumber(other).isZero()) {
        LOG(LogLevel::Error, QStringLiteral("除数为0!"));
        failure = Failure::zeroDivisor;
        return Decimal();
    }
    const Decimal left = Decimal::fromString(operand(text));
    const Decimal right = Decimal::fromString(operand(other));
    if (left.isNaN() || right.isNaN()) {
        LOG(LogLevel::Warning, QStringLiteral("decimalCalculate: operand is not a number"),
            left.isNaN() ? text : other);
        failure = Failure::unreadable;
        return Decimal::nan();
    }
    Decimal result;
    switch (operation) {
    case DecimalOperation::add:
        result = left + right;
        break;
    case DecimalOperation::subtract:
        result = left - right;
        break;
    case DecimalOperation::multiply:
        result = left * right;
        break;
    case DecimalOperation::divide:
        result = left / right;
        break;
    }
    if (!keepsPrecision)
        result = result.rounded(clampScale(scale), mode);
    // Readable operands can still end here when the result's exponent leaves Decimal's range, as
    // with 1e127 * 1e127.
    if (result.isNaN())
        failure = Failure::unreadable;
    return result;
}

} // namespace

QString decimalCalculate(const QString &text, DecimalOperation operation, const QString &other, int scale,
                         bool keepsPrecision, Decimal::RoundingMode roundingMode, const QString &positiveFormat)
{
    Failure failure = Failure::none;
    const Decimal result = compute(text, operation, other, scale, keepsPrecision, roundingMode, failure);
    if (failure == Failure::zeroDivisor)
        return QStringLiteral("0");
    if (positiveFormat.isEmpty())
        return result.toString();
    NumberPattern pattern(positiveFormat);
    pattern.alwaysShowsDecimalSeparator = keepsPrecision || scale != 0;
    // An unreadable operand is formatted as zero here, whereas without a pattern the caller gets
    // "NaN".
    const QString formatted = pattern.format(result.isNaN() ? Decimal() : result);
    return formatted.isEmpty() ? QStringLiteral("0") : formatted;
}

std::optional<Decimal> decimalCalculateValue(const QString &text, DecimalOperation operation, const QString &other,
                                             int scale, bool keepsPrecision, Decimal::RoundingMode roundingMode)
{
    Failure failure = Failure::none;
    const Decimal result = compute(text, operation, other, scale, keepsPrecision, roundingMode, failure);
    if (failure != Failure::none)
        return std::nullopt;
    return result;
}

// Both bounds are inclusive and may come in either order: 5 lies between "10" and "1". Operands
// are not defaulted to zero here, so one unreadable text makes the answer false.
bool isDecimalBetween(const QString &text, const QString &bound1, const QString &bound2)
{
    Decimal low = Decimal::fromString(bound1);
    Decimal high = Decimal::fromString(bound2);
    const Decimal value = Decimal::fromString(text);
    if (low.isNaN() || high.isNaN() || value.isNaN())
        return false;
    if (low > high)
        std::swap(low, high);
    return value >= low && value <= high;
}

// "1.50" becomes "1.5" and "1e3" becomes "1000"; an unreadable text stays as it was.
void normalizeDecimal(QString &text)
{
    if (const auto value = Decimal::parse(text))
        text = value->toString();
}

// Works on characters without parsing, keeping a minus in front: "-5" with prefix "$" gives "-$5".
QString prefixedAmount(const QString &text, const QString &prefix)
{
    if (text.startsWith(u'-'))
        return QLatin1Char('-') + prefix + QStringView(text).mid(1);
    return prefix + text;
}
