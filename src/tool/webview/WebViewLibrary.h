#pragma once

#include "tool/webview/ScriptMessage.h"

#include <QVariantMap>

#include <functional>

class QWidget;

// The web view library (Qt WebEngine) is loaded by the program on its first web page, not linked into it. Its one
// entry, orvWebInstall, fills this with what the program asks of it.
struct WebViewLibraryEntry
{
    // The in-app web page: "url" (QUrl) or "html" (text), and "title".
    std::function<QWidget *(const QVariantMap &fields)> makePage;
    // The opener's hooks of a page made by makePage: each message after the bridge, and the page's release.
    std::function<void(QWidget *page, std::function<void(const ScriptMessage &)> didReceiveMessage,
                       std::function<void()> didClose)>
        setPageHooks;
    // A user left: the pages' cookies, cache and web storage go.
    std::function<void()> clearBrowsingData;
};

using OrvWebInstallFunction = void (*)(WebViewLibraryEntry *entry);
inline constexpr const char *orvWebInstallSymbol = "orvWebInstall";
