/*
 * Converts a window's frame to the stored text fields and back, using one static helper for each
 * direction.
 */
#include "class/home/floating/model/FloatingWindowModel.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

QRectF FloatingWindowModel::frame() const
{
    return {leadingNumber(x), leadingNumber(y), leadingNumber(width), leadingNumber(height)};
}

void FloatingWindowModel::setFrame(const QRectF &rect)
{
    x = frameText(rect.x());
    y = frameText(rect.y());
    width = frameText(rect.width());
    height = frameText(rect.height());
}

double FloatingWindowModel::leadingNumber(const QString &text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char *begin = bytes.constData();
    char *end = nullptr;
    const double value = std::strtod(begin, &end);
    // "12.5pt" gives 12.5; "abc" leaves end at begin and gives 0, as do "inf" and "nan".
    if (end == begin || !std::isfinite(value))
        return 0;
    return value;
}

QString FloatingWindowModel::frameText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    // to_chars writes 55 as "55", which becomes "55.0"; 1e+30 has an exponent and stays as it is.
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}
