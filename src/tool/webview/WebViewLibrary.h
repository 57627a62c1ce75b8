#pragma once

#include <QVariantMap>

#include <functional>

class QWidget;

// The web view library (Qt WebEngine) is loaded by the program on its first web page, not linked into it. Its one
// entry, orvWebInstall, fills this with what the program asks of it.
struct WebViewLibraryEntry
{
    // The in-app web page: "url" (QUrl) or "html" (text), and "title".
    std::function<QWidget *(const QVariantMap &fields)> makePage;
};

using OrvWebInstallFunction = void (*)(WebViewLibraryEntry *entry);
inline constexpr const char *orvWebInstallSymbol = "orvWebInstall";
