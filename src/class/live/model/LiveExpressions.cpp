#include "LiveExpressions.h"

#include "platform/CommonOC.h"

#include <QTextBoundaryFinder>
#include <QUrl>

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
        if (!exists || exists(customImageName(i)))
            numbers.append(i);
    }
    return numbers;
}

int customNumber(const QString &content)
{
    if (!content.startsWith(QLatin1String("[emo&")) || !content.endsWith(QLatin1String(";]")))
        return -1;
    const QStringView digits = QStringView(content).mid(5, content.size() - 7);
    if (digits.isEmpty() || digits.size() > 2)
        return -1;
    for (QChar c : digits) {
        if (!c.isDigit() || c.unicode() > 127)
            return -1;
    }
    const int number = digits.toInt();
    return number < kCustomCount && customCode(number) == content ? number : -1;
}

QString encodeCode(const QString &code)
{
    QString out;
    for (const uint ucs : code.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&ucs), 1);
        const auto category = QChar::category(ucs);
        if (category == QChar::Symbol_Math || category == QChar::Symbol_Currency ||
            category == QChar::Symbol_Modifier || category == QChar::Symbol_Other) {
            out += character;
            continue;
        }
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
    return customNumber(decoded) >= 0 ? decoded : content;
}

const QStringList &emojis()
{
    static const QStringList table = [] {
        QStringList list;
        const char32_t points[] = {
            0x1F600, 0x1F601, 0x1F602, 0x1F603, 0x1F604, 0x1F605, 0x1F606, 0x1F609, 0x1F60A, 0x1F60B, 0x1F60E,
            0x1F60D, 0x1F618, 0x1F617, 0x1F619, 0x1F61A, 0x1F642, 0x1F610, 0x1F611, 0x1F636, 0x1F644, 0x1F60F,
            0x1F623, 0x1F625, 0x1F62E, 0x1F62F, 0x1F62A, 0x1F62B, 0x1F634, 0x1F60C, 0x1F61B, 0x1F61C, 0x1F61D,
            0x1F612, 0x1F613, 0x1F614, 0x1F615, 0x1F643, 0x1F632, 0x1F641, 0x1F616, 0x1F61E, 0x1F61F, 0x1F624,
            0x1F622, 0x1F62D, 0x1F44D, 0x1F44E, 0x1F44F, 0x1F64F, 0x1F4AA, 0x1F525, 0x1F4B0, 0x1F4C8, 0x1F4C9};
        for (char32_t point : points)
            list.append(QString::fromUcs4(&point, 1));
        return list;
    }();
    return table;
}

namespace {

template <typename F> bool anyCharacter(const QString &text, F &&f, bool all)
{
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
