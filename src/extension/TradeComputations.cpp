/*
 * Computes order figures on decimal text and judges edits to number fields. Margin and price
 * computations chain decimalCalculate calls and round only in the last one, so rounding errors do
 * not build up between steps. The input filter works on plain text and changes nothing itself; its
 * caller applies the verdict.
 */
#include "extension/TradeComputations.h"

#include "extension/DecimalText.h"
#include "extension/NumberPattern.h"

#include <QLocale>

#include <algorithm>

namespace {

QString times(const QString &a, const QString &b)
{
    return decimalCalculate(a, DecimalOperation::multiply, b);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString calculateMargin(const QString &price, const QString &lots, const QString &contractSize,
                        const QString &initialMarginRate, int leverage, const QString &marginExchangeRate,
                        const QString &mode)
{
    // The part shared by every mode; an unrecognized mode returns it rounded, without price or
    // leverage. With 1 lot of 100000 and both rates 1, FOREX at leverage 100 gives 100000 / 100 =
    // 1000.
    const QString base = times(times(times(lots, contractSize), initialMarginRate), marginExchangeRate);
    const QString leverageText = QString::number(leverage);
    QString margin = base;
    if (mode == QLatin1String("FOREX"))
        margin = decimalCalculate(base, DecimalOperation::divide, leverageText);
    else if (mode == QLatin1String("CFD_LEVERAGE"))
        margin = decimalCalculate(times(base, price), DecimalOperation::divide, leverageText);
    else if (mode == QLatin1String("CFD"))
        margin = times(base, price);
    // Adding 0 leaves the value alone; the call is there to round to 2 places.
    return decimalCalculate(margin, DecimalOperation::add, QStringLiteral("0"), 2, false);
}

QString priceFromPoints(const QString &price, bool isBuy, const QString &pointSize, bool isStopLoss, int decimals,
                        double points)
{
    // The shortest form that reads back as the same double keeps binary noise out of the decimal
    // text: 0.1 becomes "0.1".
    const QString offset = times(QString::number(points, 'g', QLocale::FloatingPointShortest), pointSize);
    // True for a buy's stop loss and a sell's take profit. A buy at 1.1 with 50 points of 0.0001
    // has an offset of 0.005, so its stop loss is 1.095 and its take profit 1.105.
    const bool below = isBuy == isStopLoss;
    return decimalCalculate(price, below ? DecimalOperation::subtract : DecimalOperation::add, offset, decimals, false);
}

bool isMultipleOfStep(const QString &value, const QString &step)
{
    // Tested before the value, so an empty value passes when there is no step.
    if (step.isEmpty() || Decimal::leadingNumber(step).isZero())
        return true;
    if (value.isEmpty())
        return false;
    // 0.3 by 0.1 gives 3 and passes, 0.25 by 0.1 gives 2.5 and fails; an unreadable operand gives
    // no quotient and fails too.
    const auto quotient = decimalCalculateValue(value, DecimalOperation::divide, step);
    return quotient && quotient->isInteger();
}

// An empty verdict refuses the edit and leaves the field as it is. The checks run in order, and
// the first that applies decides.
NumberInputVerdict filterNumberInput(const QString &text, int location, int length, const QString &replacement,
                                     int decimals)
{
    const QString dot = QStringLiteral(".");
    if (decimals <= 0 && replacement.contains(u'.'))
        return {};
    if (text.isEmpty() && replacement == dot)
        return {false, QStringLiteral("0.")};

    const qsizetype textDot = text.indexOf(u'.');
    bool dotAllowed = true;
    // A point is allowed only if the existing one lies within the edited range or at its edge; the
    // result is checked for two points further down.
    if (textDot >= 0 && (textDot < location || location + length < textDot))
        dotAllowed = false;

    if (textDot >= 1) {
        if (replacement == dot)
            return {};
        // Once the fraction is full nothing more goes in, wherever the cursor stands; deleting still works.
        const qsizetype combined = text.size() + replacement.size();
        // With 2 decimals, a digit typed into "12.34" gives 6 - 2 - 1 = 3 and is refused, while a
        // deletion gives 2 and passes.
        if (combined >= 1 && combined - textDot - 1 > decimals)
            return {};
    }

    // A paste must not leave more decimals, or two points, in the text either.
    const int from = std::clamp(location, 0, int(text.size()));
    const int count = std::clamp(length, 0, int(text.size()) - from);
    const QString result = QString(text).replace(from, count, replacement);
    const qsizetype resultDot = result.indexOf(u'.');
    if (resultDot >= 0 && result.indexOf(u'.', resultDot + 1) >= 0)
        return {};
    // Catches a fraction pasted into text without a point: ".345" after "12" would leave 3
    // decimals.
    if (!replacement.isEmpty() && resultDot >= 0 && result.size() - resultDot - 1 > decimals)
        return {};

    // Deleting the lone zero also comes here: the empty replacement passes the digit test and the
    // field becomes empty.
    if (text == QLatin1String("0") && replacement != QLatin1String("0") && replacement != dot) {
        // A typed digit replaces a lone leading zero.
        if (!std::all_of(replacement.begin(), replacement.end(), isDigit))
            return {};
        return {false, replacement};
    }
    if (text.startsWith(u'0') && textDot < 0 && replacement == QLatin1String("0"))
        return {};
    for (const QChar c : replacement) {
        if (!isDigit(c) && !(c == u'.' && dotAllowed))
            return {};
    }
    return {true, std::nullopt};
}

QString formatAmountAsCurrency(const QString &amount, const QString &placeholder, const QString &currencySymbol)
{
    if (amount.isEmpty())
        return placeholder;
    const auto value = Decimal::parse(amount);
    if (!value)
        return {};
    NumberPattern pattern(QStringLiteral("#,##0.00"));
    // Set after parsing, so a symbol containing "." or "#" is not read as part of the pattern.
    pattern.prefix = currencySymbol;
    return pattern.format(*value, Decimal::RoundingMode::Bankers);
}
