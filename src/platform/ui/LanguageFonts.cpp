/*
 * Turns a language code into an ordered list of font families and sets it on the application font.
 * scriptFamilies() narrows a fixed candidate table to what is installed and remembers the answer
 * per code, families() puts the system's general font in front, and apply() installs the result.
 * The remembered answers sit in a static hash without a lock, so calls must not run on several
 * threads at once.
 */
#include "LanguageFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace LanguageFonts {

namespace {

// Candidates per language, best first: Noto is what the dependency script installs; the others are common small
// fonts for the same script that a machine may have instead.
const QHash<QString, QStringList> &candidates()
{
    static const QHash<QString, QStringList> table{
        {QStringLiteral("zh-Hans"),
         {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
          QStringLiteral("Droid Sans Fallback")}},
        {QStringLiteral("ja"),
         {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("TakaoPGothic"), QStringLiteral("IPAPGothic"),
          QStringLiteral("Droid Sans Fallback")}},
        {QStringLiteral("ko"),
         {QStringLiteral("Noto Sans CJK KR"), QStringLiteral("NanumGothic"), QStringLiteral("UnDotum"),
          QStringLiteral("Droid Sans Fallback")}},
        {QStringLiteral("th"),
         {QStringLiteral("Noto Sans Thai"), QStringLiteral("Noto Sans Thai UI"), QStringLiteral("Loma"),
          QStringLiteral("Garuda")}},
        {QStringLiteral("hi"),
         {QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Noto Sans Devanagari UI"),
          QStringLiteral("Lohit Devanagari")}},
    };
    return table;
}

QString baseFamily()
{
    // Read from the system, not from the application font, so apply() for one language does not
    // carry over another's families.
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

QStringList scriptFamilies(const QString &code)
{
    static QHash<QString, QStringList> installed;
    const auto cached = installed.constFind(code);
    if (cached != installed.constEnd())
        return *cached;
    QStringList found;
    // The code must match a table entry exactly: "ja" finds candidates, "ja-JP" gives an empty
    // list.
    const QStringList wanted = candidates().value(code);
    if (QGuiApplication::instance() && !wanted.isEmpty()) {
        const QStringList families = QFontDatabase::families();
        for (const QString &family : wanted) {
            if (families.contains(family, Qt::CaseInsensitive))
                found << family;
        }
    }
    // Without an application object nothing was looked up, so the empty answer is not kept and a
    // later call tries again.
    if (QGuiApplication::instance())
        installed.insert(code, found);
    return found;
}

QStringList families(const QString &code)
{
    QStringList all{baseFamily()};
    for (const QString &family : scriptFamilies(code)) {
        if (!all.contains(family))
            all << family;
    }
    return all;
}

void apply(const QString &code)
{
    // Starting from the current font keeps its size and weight; only the families change.
    QFont font = QGuiApplication::font();
    font.setFamilies(families(code));
    QGuiApplication::setFont(font);
}

} // namespace LanguageFonts
