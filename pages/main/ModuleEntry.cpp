// The module's entry: the app calls it once per opened page.
#include "pages/ui/ModuleRoot.h"
#include "tool/pagehost/PageModuleAbi.h"

#include <QCoreApplication>
#include <QVariant>

extern "C" {
__attribute__((visibility("default"))) int orv_page_module_abi_version(void)
{
    return ORV_PAGE_MODULE_ABI_VERSION;
}

__attribute__((visibility("default"))) void *orv_page_module_create_page(const char *initialRoute,
                                                                         const OrvPageHost *host)
{
    if (!host || host->abiVersion != ORV_PAGE_MODULE_ABI_VERSION || !QCoreApplication::instance())
        return nullptr;
    // The app lends its API base (a deployment setting) with the page; the module calls the same server.
    const QString apiBase = QCoreApplication::instance()->property("orv.apiBase").toString();
    const int safeAreaTop = QCoreApplication::instance()->property("orv.safeAreaTop").toInt();
    return new lumen::ModuleRoot(QString::fromUtf8(initialRoute ? initialRoute : "/"), *host, apiBase, safeAreaTop);
}
}
