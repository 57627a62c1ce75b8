#include "SystemOpener.h"

#include "platform/Logging.h"

#include <QDesktopServices>

namespace SystemOpener {

namespace {

Opener &installed()
{
    static Opener opener;
    return opener;
}

} // namespace

bool open(const QUrl &url)
{
    const bool taken = installed() ? installed()(url) : QDesktopServices::openUrl(url);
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
