/*
 * Supplies the router with one factory per quote screen and hands the shell's hooks to the classes
 * that call them. The hooks are stored elsewhere, so install has to run before a screen needs one.
 */
#include "QuotationScreens.h"

#include "QuotationTabBarVisibility.h"
#include "QuotationViewController.h"
#include "add/QuotationAddWatchViewController.h"
#include "class/quotation/manager/QuotationRoute.h"
#include "setting/QuotationSettingColorViewController.h"

namespace QuotationScreens {

QList<QPair<QString, Factory>> routeScreens()
{
    // Each call of a factory makes a new screen with no parent and ignores the route's fields.
    return {
        {QStringLiteral("QuotationViewController"), [](const QVariantMap &) { return new QuotationViewController; }},
        {QStringLiteral("QuotationAddWatchViewController"),
         [](const QVariantMap &) { return new QuotationAddWatchViewController; }},
        {QStringLiteral("QuotationSettingColorViewController"),
         [](const QVariantMap &) { return new QuotationSettingColorViewController; }},
    };
}

void install(Hooks hooks)
{
    // Each hook is moved into its own store, replacing the one held before.
    QuotationSettingColorViewController::rootRebuilder() = std::move(hooks.rebuildRoot);
    QuotationRoute::setOpener(std::move(hooks.openURL));
    QuotationTabBarVisibility::setHandler(std::move(hooks.setTabBarHidden));
}

} // namespace QuotationScreens
