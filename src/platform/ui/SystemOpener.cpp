#include "SystemOpener.h"

#include "platform/Logging.h"
#include "platform/SchemeHandlers.h"

#include <QDesktopServices>

namespace SystemOpener {

namespace {

Opener &installed()
{
    static Opener opener;
    return opener;
}

// The browser takes the web. Any other scheme goes only to a handler the desktop registered for it: the opener
// starts whether or not one is there, and then finds nothing and ends, so its start says nothing.
bool openOnDesktop(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!web && !SchemeHandlers::hasHandler(scheme))
        return false;
    return QDesktopServices::openUrl(url);
}

// Addresses that name no other application but a file, a script or content of their own: whatever handler claims
// them would open what the address's author chose on this machine.
bool refused(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("file") || scheme == QLatin1String("javascript") || scheme == QLatin1String("data");
}

} // namespace

bool open(const QUrl &url)
{
    const bool taken = !refused(url) && (installed() ? installed()(url) : openOnDesktop(url));
    // The scheme only: the rest of an address may name a person.
    if (taken)
        LOG(LogLevel::Info, QStringLiteral("system open"), url.scheme());
    else
        LOG(LogLevel::Warning, QStringLiteral("system cannot open"), url.scheme());
    return taken;
}

void setOpener(Opener opener)
{
    installed() = std::move(opener);
}

} // namespace SystemOpener
