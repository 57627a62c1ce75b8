#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The fonts a language's texts are drawn in: the base family first, then installed families made for the language's
// script. Chinese, Japanese and Korean share ideographs but draw them differently, so each gets its own family ahead
// of whatever the font configuration would pick; characters none of them has still go to the system's fallbacks.
namespace LanguageFonts {

// Installed families for the script of a language code, best first; none for Latin-script languages.
QStringList scriptFamilies(const QString &code);
// The base family followed by the script families.
QStringList families(const QString &code);
// Makes the language's families the application font's, so widgets without a font of their own follow.
void apply(const QString &code);

} // namespace LanguageFonts
