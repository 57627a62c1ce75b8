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

} // namespace

bool open(const QUrl &url)
{
    const bool taken = installed() ? installed()(url) : openOnDesktop(url);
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
