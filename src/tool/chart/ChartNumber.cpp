#include "ChartNumber.h"

#include <charconv>

namespace ChartNumber {

double scan(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    // Copy the run of number characters; from_chars is locale-free, unlike strtod under the app's locale.
    char buffer[64];
    int length = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    for (; i < text.size() && length < int(sizeof(buffer)); ++i) {
        const char16_t c = text[i].unicode();
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' ||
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

} // namespace ChartNumber
