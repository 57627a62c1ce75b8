#pragma once

#include <QString>
#include <QStringList>

// Libraries of the program that it loads on first use instead of linking them, so that a launch pays nothing for
// what they pull in (the web engine, the media engine, the QR code writer). Each stays loaded for the whole run:
// what it made may live until exit.
namespace LibraryLoader {

// Where to look, in order: the path the setting names, fileName beside the program, then buildPath.
QStringList candidates(const QString &settingKey, const QString &fileName, const QString &buildPath);
// The first candidate that exists, loads and has symbol; nullptr (logged) when none does.
QFunctionPointer resolve(const QStringList &candidates, const char *symbol);

} // namespace LibraryLoader
