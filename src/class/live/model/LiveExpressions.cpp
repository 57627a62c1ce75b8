/*
 * Converts custom expressions between number, code, image name and percent-encoded form, loads the
 * emoji table and judges what a chat field may take in. customCode defines the one valid spelling
 * of a code; customNumber compares against it, and decodeContent relies on customNumber to tell an
 * encoded code from ordinary text. The emoji table passes through emojisFromPropertyList, which
 * decodes each entry with decodeNonLossyAscii. check returns a verdict, which verdictTextKey turns
 * into the key of the message to show.
 */
#include "LiveExpressions.h"

#include "platform/CommonOC.h"

#include <QFile>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <QXmlStreamReader>

#include <cctype>

namespace LiveExpressions {

QString customCode(int number)
{
    return QStringLiteral("[emo&") + QString::number(number) + QStringLiteral(";]");
}

QString customImageName(int number)
{
    return QStringLiteral("icon_expression_custom_") + QString::number(number);
}

QList<int> customNumbers(const std::function<bool(const QString &)> &exists)
{
    QList<int> numbers;
    for (int i = 0; i < kCustomCount; ++i) {
        // An empty exists function counts as every image being there, which gives 0 to 26.
        if (!exists || exists(customImageName(i)))
            numbers.append(i);
    }
    return numbers;
}

int customNumber(const QString &content)
{
    if (!content.startsWith(QLatin1String("[emo&")) || !content.endsWith(QLatin1String(";]")))
        return -1;
    // The prefix takes 5 characters and the suffix 2, so "[emo&12;]" with its 9 leaves "12". The
    // two can't overlap, so the length is never negative.
    const QStringView digits = QStringView(content).mid(5, content.size() - 7);
    if (digits.isEmpty() || digits.size() > 2)
        return -1;
    for (QChar c : digits) {
        if (!c.isDigit() || c.unicode() > 127)
            return -1;
    }
    const int number = digits.toInt();
    // Building the code again refuses other spellings of a number: "[emo&07;]" parses to 7, but
    // its code is "[emo&7;]", so the result is -1.
    return number < kCustomCount && customCode(number) == content ? number : -1;
}

QString encodeCode(const QString &code)
{
    QString out;
    // Walks whole code points, since a character outside the basic plane would otherwise be split
    // into two surrogates.
    for (const uint ucs : code.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&ucs), 1);
        const auto category = QChar::category(ucs);
        if (category == QChar::Symbol_Math || category == QChar::Symbol_Currency ||
            category == QChar::Symbol_Modifier || category == QChar::Symbol_Other) {
            out += character;
            continue;
        }
        // Letters and digits are encoded too, unlike in usual URL encoding: "[emo&5;]" becomes
        // "%5B%65%6D%6F%26%35%3B%5D".
        for (const char byte : character.toUtf8())
            out += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString decodeContent(const QString &content)
{
    if (!content.startsWith(QLatin1String("%5B")))
        return content;
    const QString decoded = QUrl::fromPercentEncoding(content.toUtf8());
    // Text that merely starts with "%5B" stays as it was typed unless the whole of it decodes to a
    // valid custom code.
    return customNumber(decoded) >= 0 ? decoded : content;
}

const QStringList &emojis()
{
    // The first call fills the table for the rest of the run; a file that fails to open leaves it
    // empty from then on.
    static const QStringList table = [] {
        QFile file(QStringLiteral(":/Emoji.plist"));
        return file.open(QIODevice::ReadOnly) ? emojisFromPropertyList(file.readAll()) : QStringList();
    }();
    return table;
}

QStringList emojisFromPropertyList(const QByteArray &plist)
{
    QXmlStreamReader xml(plist);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist") || !xml.readNextStartElement() ||
        xml.name() != QLatin1String("array"))
        return {};
    QStringList list;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("string"))
            return {};
        list.append(decodeNonLossyAscii(xml.readElementText().toUtf8()));
    }
    // The loop ends the same way at the array's end and at broken XML, so the error state decides
    // whether the list counts.
    if (xml.hasError())
        return {};
    return list;
}

QString decodeNonLossyAscii(const QByteArray &bytes)
{
    QString out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes.at(i));
        if (c > 0x7F)
            return {};
        if (c != '\\') {
            out += QChar(c);
            continue;
        }
        if (i + 1 < bytes.size() && bytes.at(i + 1) == '\\') {
            out += QLatin1Char('\\');
            ++i;
            continue;
        }
        // An escape needs six bytes, from the backslash to the fourth hex digit; a shorter rest or
        // another letter after the backslash fails the whole text.
        if (i + 5 >= bytes.size() || bytes.at(i + 1) != 'u')
            return {};
        ushort unit = 0;
        for (qsizetype k = i + 2; k < i + 6; ++k) {
            const int h = std::tolower(uchar(bytes.at(k)));
            if (!std::isxdigit(h))
                return {};
            unit = ushort(unit * 16 + (std::isdigit(h) ? h - '0' : h - 'a' + 10));
        }
        out += QChar(unit);
        // Together with the loop's own step this passes the six bytes of the escape.
        i += 5;
    }
    // Escaped halves of a character must pair up.
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out.at(i).isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (out.at(i).isSurrogate())
            return {};
    }
    return out;
}

namespace {

template <typename F> bool anyCharacter(const QString &text, F &&f, bool all)
{
    // Goes by grapheme, so an emoji built from several code points is tested as one character.
    // With all set, empty text gives false.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    bool seen = false;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        const bool hit = f(QStringView(text).mid(start, end - start));
        if (all && !hit)
            return false;
        if (!all && hit)
            return true;
        seen = true;
        start = end;
    }
    return all && seen;
}

bool isEnglish(QStringView ch)
{
    return ch.size() == 1 && ch.at(0).unicode() >= 0x20 && ch.at(0).unicode() < 0x7F;
}

} // namespace

Verdict check(const QString &replacement, bool freeTyping)
{
    if (replacement.isEmpty())
        return Verdict::accept;
    // Expression-only input is tested as a whole, free typing below character by character.
    if (!freeTyping)
        return CommonOC::containEmoji(replacement) ? Verdict::accept : Verdict::refuseNotEmoji;
    const bool ok = anyCharacter(
        replacement, [](QStringView ch) { return isEnglish(ch) || CommonOC::containEmoji(ch.toString()); }, true);
    return ok ? Verdict::accept : Verdict::refuseNotEnglish;
}

QString verdictTextKey(Verdict verdict)
{
    switch (verdict) {
    case Verdict::accept:
        return {};
    case Verdict::refuseNotEmoji:
        return QStringLiteral("Living_Keyboad_Emoji_Tip");
    case Verdict::refuseNotEnglish:
        return QStringLiteral("Living_Keyboad_Input_Tip");
    }
    return {};
}

} // namespace LiveExpressions
