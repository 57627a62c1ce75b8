#include "ChartNumber.h"

#include <charconv>

namespace ChartNumber {

namespace {
constexpr quint64 kExactMantissa = quint64(1) << 53;

bool isNumberChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E';
}
} // namespace

double scan(QStringView text)
{
    return scan(text, nullptr);
}

double scan(QStringView text, int *plainDecimals, qint64 *units)
{
    if (plainDecimals)
        *plainDecimals = -1;
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Plain decimals ("1.08123") take the exact short path: a mantissa and a power of ten, both exact as doubles,
    // give the correctly rounded quotient, the same double from_chars reads. Anything else goes the long way.
    {
        quint64 mantissa = 0;
        int digits = 0;
        int fraction = 0;
        bool point = false;
        bool exact = true;
        qsizetype j = i;
        for (; j < text.size(); ++j) {
            const char16_t c = text[j].unicode();
            if (c >= u'0' && c <= u'9') {
                ++digits;
                if (point)
                    ++fraction;
                mantissa = mantissa * 10 + (c - u'0');
                if (mantissa >= kExactMantissa)
                    exact = false;
            } else if (c == u'.' && !point) {
                point = true;
            } else {
                break;
            }
            if (!exact)
                break;
        }
        const bool ended = j >= text.size() || !isNumberChar(text[j].unicode());
        if (exact && ended && digits > 0 && fraction <= 22 && j - i < 64) {
            // 10^22 is the largest power of ten a double holds exactly.
            const double value = double(mantissa) / powerOfTen(fraction);
            // Up to 15 digits a decimal survives the trip through a double, so the text can be made again.
            const bool leadingZero = text[i] == u'0' && j > i + 1 && text[i + 1] != u'.';
            if (plainDecimals && i == 0 && !negative && j == text.size() && digits <= 15 && text[0] != u'.' &&
                !leadingZero && (!point || fraction > 0)) {
                *plainDecimals = fraction;
                if (units)
                    *units = qint64(mantissa);
            }
            return negative ? -value : value;
        }
    }
    // Copy the run of number characters; from_chars is locale-free, unlike strtod under the app's locale.
    char buffer[64];
    int length = 0;
    for (; i < text.size() && length < int(sizeof(buffer)); ++i) {
        const char16_t c = text[i].unicode();
        if (isNumberChar(c) ||
            ((c == u'+' || c == u'-') && length > 0 && (buffer[length - 1] == 'e' || buffer[length - 1] == 'E')))
            buffer[length++] = char(c);
        else
            break;
    }
    double value = 0;
    const auto result = std::from_chars(buffer, buffer + length, value, std::chars_format::general);
    if (result.ec != std::errc())
        return 0;
    return negative ? -value : value;
}

QString unitsText(qint64 units, int decimals)
{
    // At most 15 digits, a point and a leading zero; the digits are written from the right.
    char16_t buffer[40];
    char16_t *end = buffer + std::size(buffer);
    char16_t *p = end;
    quint64 rest = quint64(units);
    // The decimals, then the whole part with at least one digit.
    for (int written = 0; written <= decimals || rest > 0; ++written) {
        if (written == decimals && decimals > 0)
            *--p = u'.';
        *--p = char16_t(u'0' + rest % 10);
        rest /= 10;
    }
    return QString(reinterpret_cast<const QChar *>(p), end - p);
}

QString secondsText(double seconds)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), seconds, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QString::number(seconds, 'g', 17);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n') && !text.contains(u'i'))
        text += QStringLiteral(".0");
    return text;
}

} // namespace ChartNumber
