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
// A user left: the web pages' cookies, cache and storage go (nothing to do before the first web page).
void clearBrowsingData();
// As root the web engine runs only without its sandbox: turns it off before the engine starts, with a warning.
// True when it did so (not root, or already set by the user: false).
bool disableWebSandboxForRoot(bool root);
QStringList candidates();

} // namespace WebViewLoader
