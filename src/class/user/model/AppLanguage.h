#pragma once

#include <QList>
#include <QString>

class UserDefaults;

// The in-app languages: a fixed catalogue of twelve, the choice stored under "kAppLanguageKey" and the start-up
// rule. A stored code that is not in the catalogue is never used: the default language takes its place.
namespace AppLanguage {

struct Entry
{
    QString code;
    QString name;
};

const QList<Entry> &appLanguages();
bool isInCatalogue(const QString &code);

// The stored code, or "" when none (or none that is text).
QString storedAppLanguage(const UserDefaults &defaults);
// Stores the code and switches the texts, unless it is the stored one already.
void setAppLanguage(UserDefaults &defaults, const QString &code);
// The own name of the stored language; "" when it is not in the catalogue.
QString currentLanguageName(const UserDefaults &defaults);
// Start-up: a stored catalogue code is applied; nothing stored (or a code outside the catalogue) stores English.
// Returns the code in force.
QString startUp(UserDefaults &defaults);

// The code the customer chat's web page takes ("en" is written "en_us").
QString webChatLanguage(const QString &code);

} // namespace AppLanguage
