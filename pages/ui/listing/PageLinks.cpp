/*
 * Passes a widget's navigation requests to the module root found from it. Without a root each call
 * does nothing.
 */
#include "PageLinks.h"

#include "pages/ui/ModuleRoot.h"

#include <QUrl>
#include <QWidget>

namespace lumen::PageLinks {

void open(const QWidget *from, const QString &address, Push push)
{
    ModuleRoot *root = moduleRootOf(from);
    if (!root)
        return;
    // Only the paths are compared: with /a?x=1 on top, a request for /a?x=2 opens nothing unless
    // the caller passes Push::always.
    if (push == Push::unlessOnTop && root->topPage()) {
        const QString top = root->topPage()->property("lumenRoute").toString();
        if (QUrl(top).path() == QUrl(address).path())
            return;
    }
    root->route(address);
}

void openNative(const QWidget *from, const QString &path, const QList<std::pair<QString, QString>> &params)
{
    if (ModuleRoot *root = moduleRootOf(from))
        root->routeNative(path, params);
}

void openNative(const QWidget *from, const QString &path, std::nullopt_t)
{
    if (ModuleRoot *root = moduleRootOf(from))
        root->routeNative(path, std::nullopt);
}

} // namespace lumen::PageLinks
