/*
 * Subtracts two decimal texts in 50-digit decimal arithmetic, so no binary rounding error enters,
 * and turns the rounded result back into a short text.
 */
#include "ChartDecimal.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <string>

namespace ChartDecimal {

namespace {
using Dec = boost::multiprecision::cpp_dec_float_50;

Dec parse(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.contains(QStringLiteral("null")))
        return Dec(0);
    try {
        // Text that Dec cannot read makes the constructor throw; it then counts as 0 too, so
        // callers cannot tell it from a real zero.
        return Dec(t.toStdString());
    } catch (...) {
        return Dec(0);
    }
}
} // namespace

QString subtract(const QString &left, const QString &right, int scale)
{
    scale = std::clamp(scale, 0, 30);
    // Moves the wanted decimals in front of the point for round(): with scale 4, 0.00125 becomes
    // 12.5, then 13, then 0.0013.
    const Dec factor = boost::multiprecision::pow(Dec(10), scale);
    const Dec difference = parse(left) - parse(right);
    // round() of this type rounds halves away from zero.
    const Dec rounded = boost::multiprecision::round(difference * factor) / factor;
    std::string digits = rounded.str(scale, std::ios_base::fixed);
    QString text = QString::fromStdString(digits);
    // Only zeros behind a point may go; a text without one, such as "100", keeps its zeros.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace ChartDecimal
