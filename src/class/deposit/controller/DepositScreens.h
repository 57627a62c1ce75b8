#pragma once

#include "tool/webview/ScriptMessage.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class QWidget;
class ViewController;

// The deposit screens as the composition root installs them, and what they need from the shell.
namespace DepositScreens {

struct Hooks
{
    // The in-app web page for an address: onMessage hears each message the page posts (after the bridge), onClose
    // runs when the page screen is released. nullptr when no web page can be made.
    std::function<ViewController *(const QUrl &url, std::function<void(const ScriptMessage &)> onMessage,
                                   std::function<void()> onClose)>
        makeWebPage;
    // The system browser.
    std::function<bool(const QUrl &url)> openExternalURL;
    // An app link through the router (the in-app web route for the tutorial pages).
    std::function<void(const QString &url)> openURL;
    // Pages of neighbouring features by class name (the network list, the remittance order, the order audit);
    // nullptr when that page is not built.
    std::function<ViewController *(const QString &className, const QVariantMap &fields)> makeScreen;
    // Pages whose origin may talk to the app: the web bridge's allow-list.
    std::function<bool(const QUrl &url)> isAllowedOrigin;
    std::function<void()> openCustomerService;
};

void install(Hooks hooks);
const Hooks &hooks();
// Names of the hooks that nobody installed (logged at launch).
QStringList missingHooks();

using Factory = std::function<QWidget *(const QVariantMap &fields)>;
// "DepositViewController", and "FirstDepositViewController" with its activity in "info".
QList<QPair<QString, Factory>> routeScreens();

} // namespace DepositScreens
