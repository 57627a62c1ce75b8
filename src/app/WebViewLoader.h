#pragma once

#include "tool/webview/ScriptMessage.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QWidget;

// Loads the web view library on the first web page, so that a launch without one pays nothing for Qt WebEngine.
// Looks for it where the "web/library" setting says, beside the program, then where the build put it.
namespace WebViewLoader {

// A new web page, or nullptr (logged) when the library cannot be loaded.
QWidget *makePage(const QVariantMap &fields);
// Sets the opener's message and close hooks of a page made by makePage.
void setPageHooks(QWidget *page, std::function<void(const ScriptMessage &)> didReceiveMessage,
                  std::function<void()> didClose);
bool isLoaded();
QStringList candidates();

} // namespace WebViewLoader
