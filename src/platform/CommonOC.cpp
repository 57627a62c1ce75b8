/*
 * Cuts a text into grapheme clusters and judges each by its first two UTF-16 units.
 */
#include "CommonOC.h"

#include <QTextBoundaryFinder>

namespace CommonOC {

namespace {
bool isEmojiCluster(QStringView cluster)
{
    const qsizetype n = cluster.size();
    if (n == 0)
        return false;
    const char16_t h = cluster[0].unicode();
    if (h >= 0xD800 && h <= 0xDBFF) {
        if (n < 2)
            return false;
        // The pair D83D DE00 gives U+1F600, which lies in the range.
        const char32_t cp = QChar::surrogateToUcs4(h, cluster[1].unicode());
        return cp >= 0x1D000 && cp <= 0x1FAFF;
    }
    // A longer cluster is settled by its second unit: a keycap mark, the emoji variation selector,
    // or the high surrogate that begins a skin tone. The ranges below therefore see single units
    // alone.
    if (n >= 2) {
        const char16_t l = cluster[1].unicode();
        return l == 0x20E3 || l == 0xFE0F || l == 0xD83C;
    }
    if (h >= 0x2100 && h <= 0x27FF)
        return !(h >= 0x278B && h <= 0x2792);
    if ((h >= 0x2B05 && h <= 0x2B07) || (h >= 0x2934 && h <= 0x2935) || (h >= 0x3297 && h <= 0x3299))
        return true;
    switch (h) {
    case 0x00A9:
    case 0x00AE:
    case 0x2B1B:
    case 0x2B1C:
    case 0x2B50:
    case 0x2B55:
    case 0x3030:
    case 0x303D:
        return true;
    default:
        return false;
    }
}
} // namespace

bool containEmoji(const QString &text)
{
    bool found = false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        // toNextBoundary gives -1 when no boundary is left; taking the rest as one cluster keeps
        // the loop moving forward.
        if (end <= start)
            end = text.size();
        if (isEmojiCluster(QStringView(text).mid(start, end - start)))
            found = true;
        start = end;
    }
    return found;
}

} // namespace CommonOC
