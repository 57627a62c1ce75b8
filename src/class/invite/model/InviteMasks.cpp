/*
 * Hides most of a phone number or name for display, counting in graphemes so that an accented
 * letter or an emoji is never cut in half.
 */
#include "InviteMasks.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace InviteMasks {

namespace {

QStringList graphemes(const QString &text)
{
    QStringList parts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        parts.append(text.mid(start, end - start));
        start = end;
    }
    return parts;
}

QString joined(const QStringList &parts, qsizetype from, qsizetype count)
{
    return parts.mid(from, count).join(QString());
}

} // namespace

// Only the part after the last dash is kept, which drops a prefix. "12345678901" becomes
// "123****8901", eight to ten characters show the last four, "1234567" gives "****567", four or
// five show two, and fewer show only stars. Empty input stays empty.
QString maskPhoneNumber(const QString &text)
{
    const qsizetype dash = text.lastIndexOf(u'-');
    const QStringList chars = graphemes(dash >= 0 ? text.mid(dash + 1) : text);
    const qsizetype n = chars.size();
    if (n == 0)
        return {};
    const QString stars = QStringLiteral("****");
    if (n >= 11)
        return joined(chars, 0, 3) + stars + joined(chars, n - 4, 4);
    qsizetype shown = 0;
    if (n >= 8)
        shown = 4;
    else if (n >= 6)
        shown = n - 4;
    else if (n >= 4)
        shown = 2;
    return stars + joined(chars, n - shown, shown);
}

QString maskFullName(const QString &text)
{
    QStringList words;
    // Skipping empty parts guarantees each word a first character and merges repeated spaces:
    // "Anna  Lee" becomes "A*** L**".
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList chars = graphemes(word);
        words.append(chars.first() + QString(chars.size() - 1, u'*'));
    }
    return words.join(u' ');
}

} // namespace InviteMasks
