/*
 * Splits a pattern into literal prefix, digit body and suffix, then writes decimals by the digit
 * counts taken from the body. The constructor fills public fields that a caller may change before
 * format reads them. Formatting edits the text of the rounded magnitude, so the sign and the
 * literals go on last.
 */
#include "extension/NumberPattern.h"

namespace {

bool isPatternChar(QChar c)
{
    return c == u'#' || c == u'0' || c == u',' || c == u'.';
}

} // namespace

NumberPattern::NumberPattern(const QString &pattern)
{
    qsizetype start = 0;
    while (start < pattern.size() && !isPatternChar(pattern[start]))
        ++start;
    // Only the first run of pattern characters counts as the body; any later ones stay literal in
    // the suffix.
    qsizetype end = start;
    while (end < pattern.size() && isPatternChar(pattern[end]))
        ++end;
    prefix = pattern.left(start);
    suffix = pattern.mid(end);
    const QString body = pattern.mid(start, end - start);
    const qsizetype point = body.indexOf(u'.');
    const QString integerPart = point < 0 ? body : body.left(point);
    const QString fractionPart = point < 0 ? QString() : body.mid(point + 1);

    minimumIntegerDigits = std::max<int>(1, int(integerPart.count(u'0')));
    const qsizetype lastComma = integerPart.lastIndexOf(u',');
    // Digits after the last comma set the group: "#,##0" has 5 characters with the comma at index
    // 1, giving 3.
    groupingSize = lastComma < 0 ? 0 : int(integerPart.size() - lastComma - 1);
    minimumFractionDigits = int(fractionPart.count(u'0'));
    maximumFractionDigits = minimumFractionDigits + int(fractionPart.count(u'#'));
}

QString NumberPattern::format(const Decimal &value, Decimal::RoundingMode mode) const
{
    if (value.isNaN())
        return {};
    const Decimal rounded = value.rounded(maximumFractionDigits, mode);
    const QString plain = rounded.abs().toString();
    const qsizetype point = plain.indexOf(u'.');
    QString integer = point < 0 ? plain : plain.left(point);
    QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    // The constructor never yields 0 here, so this applies only when a caller sets the field: 0.5
    // then prints as ".5".
    if (integer == QLatin1String("0") && minimumIntegerDigits == 0)
        integer.clear();
    while (integer.size() < minimumIntegerDigits)
        integer.prepend(u'0');
    while (fraction.size() < minimumFractionDigits)
        fraction.append(u'0');
    if (groupingSize > 0) {
        // Runs right to left so that an insertion does not shift the positions still to come:
        // "1234567" becomes "1234,567", then "1,234,567". Stopping at 0 keeps a comma off the
        // front.
        for (qsizetype i = integer.size() - groupingSize; i > 0; i -= groupingSize)
            integer.insert(i, u',');
    }
    QString out;
    if (rounded.isNegative())
        out.append(u'-');
    out.append(prefix);
    out.append(integer);
    if (!fraction.isEmpty() || alwaysShowsDecimalSeparator)
        out.append(u'.');
    out.append(fraction);
    out.append(suffix);
    return out;
}
