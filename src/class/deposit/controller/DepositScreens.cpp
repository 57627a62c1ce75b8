/*
 * Holds the one set of hooks that the deposit pages call to reach the rest of the app, and the
 * factories that build the two deposit pages by name. The hooks must be installed before a page
 * needs them; missingHooks names the ones still empty.
 */
#include "DepositScreens.h"

#include "class/deposit/controller/DepositViewController.h"
#include "class/deposit/controller/FirstDepositViewController.h"
#include "class/deposit/model/DepositActivityModel.h"

#include <QJsonObject>

namespace DepositScreens {

namespace {
// A local static is built on the first call, so it is ready however early install or hooks runs.
Hooks &installed()
{
    static Hooks h;
    return h;
}
} // namespace

// Replaces the whole set: a hook left empty in the new one is empty afterwards, even if it was
// installed before.
void install(Hooks hooks)
{
    installed() = std::move(hooks);
}

const Hooks &hooks()
{
    return installed();
}

QStringList missingHooks()
{
    const Hooks &h = installed();
    QStringList out;
    if (!h.makeWebPage)
        out << QStringLiteral("deposit: makeWebPage");
    if (!h.openExternalURL)
        out << QStringLiteral("deposit: openExternalURL");
    if (!h.openURL)
        out << QStringLiteral("deposit: openURL");
    if (!h.makeScreen)
        out << QStringLiteral("deposit: makeScreen");
    if (!h.isAllowedOrigin)
        out << QStringLiteral("deposit: isAllowedOrigin");
    if (!h.openCustomerService)
        out << QStringLiteral("deposit: openCustomerService");
    return out;
}

QList<QPair<QString, Factory>> routeScreens()
{
    return {
        {QStringLiteral("DepositViewController"), [](const QVariantMap &) { return new DepositViewController; }},
        {QStringLiteral("FirstDepositViewController"),
         [](const QVariantMap &fields) -> QWidget * {
             // A missing "info" field becomes an empty object here, so it takes the same path
             // through fromJson as a malformed one.
             const auto info = JsonModel::fromJson<DepositActivityModel>(
                 QJsonObject::fromVariantMap(fields.value(QStringLiteral("info")).toMap()));
             // An activity that does not read as one opens the plain page, as any other failed activity reply.
             if (!info)
                 return new DepositViewController;
             auto *page = new FirstDepositViewController;
             page->setInfo(*info);
             page->reloadDepositState();
             return page;
         }},
    };
}

} // namespace DepositScreens
