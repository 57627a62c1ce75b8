/*
 * Subtracts decimal texts digit by digit, so no binary rounding enters. Both inputs are split into
 * sign, whole part and fraction, padded to equal length, and then added or subtracted as plain
 * digit strings before the point and sign go back in.
 */
#include "DecimalMath.h"

#include "pages/tools/StringUtils.h"

#include <algorithm>

namespace lumen::DecimalMath {

namespace {
struct Digits
{
    bool negative = false;
    QString whole;
    QString fraction;
};

std::optional<Digits> split(const QString &text)
{
    const auto printed = StringUtils::printDecimal(text);
    if (!printed)
        return std::nullopt;
    Digits d;
    QString body = *printed;
    if (body.startsWith(u'-')) {
        d.negative = true;
        body.remove(0, 1);
    }
    const qsizetype point = body.indexOf(u'.');
    d.whole = point < 0 ? body : body.left(point);
    d.fraction = point < 0 ? QString() : body.mid(point + 1);
    return d;
}

// Digit texts of equal length; a >= b.
QString subtractMagnitude(const QString &a, const QString &b)
{
    QString out(a.size(), u'0');
    int borrow = 0;
    // Works from the right like pen and paper: "100" minus "025" gives 5, 7, 0 with two borrows,
    // so "075". If b were larger, the last borrow would be lost.
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        int d = a[i].digitValue() - b[i].digitValue() - borrow;
        borrow = d < 0 ? 1 : 0;
        out[i] = QChar(u'0' + (d + 10 * borrow));
    }
    return out;
}

QString addMagnitude(const QString &a, const QString &b)
{
    QString out(a.size(), u'0');
    int carry = 0;
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        const int d = a[i].digitValue() + b[i].digitValue() + carry;
        carry = d / 10;
        out[i] = QChar(u'0' + d % 10);
    }
    // A final carry makes the result one digit longer: "95" plus "07" is "102".
    return carry ? QStringLiteral("1") + out : out;
}
} // namespace

std::optional<QString> subtract(const QString &a, const QString &b)
{
    auto x = split(a);
    auto y = split(b);
    if (!x || !y)
        return std::nullopt;
    // Flipping the sign turns a - b into a + (-b), so only equal and unequal signs remain to be
    // handled.
    y->negative = !y->negative;
    const qsizetype scale = std::max(x->fraction.size(), y->fraction.size());
    const qsizetype wholeSize = std::max(x->whole.size(), y->whole.size());
    const auto digits = [&](const Digits &d) -> QString {
        return d.whole.rightJustified(wholeSize, u'0') + d.fraction.leftJustified(scale, u'0');
    };
    const QString dx = digits(*x);
    const QString dy = digits(*y);
    QString magnitude;
    bool negative = false;
    if (x->negative == y->negative) {
        magnitude = addMagnitude(dx, dy);
        // With equal length and digits only, text order is number order. For 12.5 - 2.75 the
        // strings are "1250" and "0275", the difference is "0975", and with scale 2 that becomes
        // "09.75" before printDecimal tidies it.
        negative = x->negative;
    } else if (dx >= dy) {
        magnitude = subtractMagnitude(dx, dy);
        negative = x->negative;
    } else {
        magnitude = subtractMagnitude(dy, dx);
        negative = y->negative;
    }
    // Cut from the right by scale, since a carry may have lengthened the whole part.
    QString text = magnitude.left(magnitude.size() - scale);
    if (scale > 0)
        text += u'.' + magnitude.right(scale);
    return StringUtils::printDecimal((negative ? QStringLiteral("-") : QString()) + text);
}

} // namespace lumen::DecimalMath
