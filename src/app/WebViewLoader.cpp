#include "WebViewLoader.h"

#include "platform/LibraryLoader.h"
#include "platform/Logging.h"
#include "tool/webview/WebViewLibrary.h"

#include <optional>

#include <unistd.h>

// Where the build put the library; none in a build that did not say.
#ifndef ORV_WEB_LIBRARY_PATH
#define ORV_WEB_LIBRARY_PATH ""
#endif

namespace WebViewLoader {

namespace {

// Loaded once and kept for the whole run: pages made by it may live until exit.
std::optional<WebViewLibraryEntry> &entry()
{
    static std::optional<WebViewLibraryEntry> loaded;
    return loaded;
}

bool load()
{
    if (entry())
        return true;
    disableWebSandboxForRoot(::geteuid() == 0);
    const auto install =
        reinterpret_cast<OrvWebInstallFunction>(LibraryLoader::resolve(candidates(), orvWebInstallSymbol));
    if (!install)
        return false;
    WebViewLibraryEntry made;
    install(&made);
    if (!made.makePage)
        return false;
    entry() = std::move(made);
    return true;
}

} // namespace

bool disableWebSandboxForRoot(bool root)
{
    static const char *const variable = "QTWEBENGINE_DISABLE_SANDBOX";
    // The web engine's sandbox refuses to start as root and takes the whole app down with it.
    if (!root || qEnvironmentVariableIsSet(variable))
        return false;
    qputenv(variable, "1");
    LOG(LogLevel::Warning, QStringLiteral("running as root: web pages run without the web engine's sandbox"));
    return true;
}

QStringList candidates()
{
    return LibraryLoader::candidates(QStringLiteral("web/library"), QStringLiteral("liborvantis_web.so"),
                                     QStringLiteral(ORV_WEB_LIBRARY_PATH));
}

void clearBrowsingData()
{
    if (entry() && entry()->clearBrowsingData)
        entry()->clearBrowsingData();
}

bool isLoaded()
{
    return entry().has_value();
}

QWidget *makePage(const QVariantMap &fields)
{
    if (!load()) {
        LOG(LogLevel::Warning, QStringLiteral("web view library not available"));
        return nullptr;
    }
    return entry()->makePage(fields);
}

void setPageHooks(QWidget *page, std::function<void(const ScriptMessage &)> didReceiveMessage,
                  std::function<void()> didClose)
{
    if (page && entry() && entry()->setPageHooks)
        entry()->setPageHooks(page, std::move(didReceiveMessage), std::move(didClose));
}

} // namespace WebViewLoader
