#pragma once

#include <QString>

struct SandboxRequest;

// The texts the broker serves (Me's menus, Home's entrances and notices, the category names, the live description,
// the task centre's tabs, sections and missions) in the languages of the app's catalogue, from one table. A request
// carries its language as the "locale" of its "GeneralParam"; a language the table does not have, or a text it does
// not hold, is answered in English.
namespace ServedTexts {
QString languageOf(const SandboxRequest &request);
// `english` in `language`.
QString translated(const QString &english, const QString &language);
inline QString translated(const char *english, const SandboxRequest &request)
{
    return translated(QString::fromUtf8(english), languageOf(request));
}
} // namespace ServedTexts
