#include "ChartNumber.h"

#include <charconv>

namespace ChartNumber {

namespace {
// Exact powers of ten as doubles (10^22 is the largest one a double holds exactly).
constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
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

double scan(QStringView text, int *plainDecimals)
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
            const double value = double(mantissa) / kPowers[fraction];
            // Up to 15 digits a decimal survives the trip through a double, so the text can be made again.
            const bool leadingZero = text[i] == u'0' && j > i + 1 && text[i + 1] != u'.';
            if (plainDecimals && i == 0 && !negative && j == text.size() && digits <= 15 && text[0] != u'.' &&
                !leadingZero && (!point || fraction > 0))
                *plainDecimals = fraction;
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
