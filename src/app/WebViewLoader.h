#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

class QWidget;

// Loads the web view library on the first web page, so that a launch without one pays nothing for Qt WebEngine.
// Looks for it where the "web/library" setting says, beside the program, then where the build put it.
namespace WebViewLoader {

// A new web page, or nullptr (logged) when the library cannot be loaded.
QWidget *makePage(const QVariantMap &fields);
bool isLoaded();
QStringList candidates();

} // namespace WebViewLoader
