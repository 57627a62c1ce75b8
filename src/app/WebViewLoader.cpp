#include "WebViewLoader.h"

#include "platform/AppConfig.h"
#include "platform/Logging.h"
#include "tool/webview/WebViewLibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <optional>

#include <unistd.h>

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
    for (const QString &path : candidates()) {
        if (!QFileInfo::exists(path))
            continue;
        auto *library = new QLibrary(path, QCoreApplication::instance());
        if (!library->load()) {
            LOG(LogLevel::Warning, QStringLiteral("web view library not loaded"), library->errorString());
            delete library;
            continue;
        }
        auto install = reinterpret_cast<OrvWebInstallFunction>(library->resolve(orvWebInstallSymbol));
        if (!install) {
            LOG(LogLevel::Warning, QStringLiteral("web view library without entry"), path);
            continue;
        }
        WebViewLibraryEntry made;
        install(&made);
        if (!made.makePage)
            continue;
        entry() = std::move(made);
        return true;
    }
    return false;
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
    QStringList out;
    const QString configured = AppConfig::shared().value(QStringLiteral("web/library")).toString();
    if (!configured.isEmpty())
        out.append(configured);
    out.append(QCoreApplication::applicationDirPath() + QStringLiteral("/liborvantis_web.so"));
#ifdef ORV_WEB_LIBRARY_PATH
    out.append(QStringLiteral(ORV_WEB_LIBRARY_PATH));
#endif
    return out;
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
