/*
 * Links the reward screens to the app shell in both directions. The shell takes a table of names
 * and factories to create screens from, and installs a set of callbacks that the screens read
 * through hooks() when they need them. One shared Hooks object backs install, hooks and
 * missingHooks.
 */
#include "RewardScreens.h"

#include "CashBackRecordsViewController.h"
#include "CashBonusViewController.h"
#include "IntegralMallViewController.h"
#include "IntegralRecordViewController.h"
#include "RedPackageViewController.h"
#include "class/reward/popup/VoucherSheetView.h"

namespace RewardScreens {

namespace {
Hooks &installed()
{
    // Created on first use, so it does not depend on the start-up order of other statics.
    static Hooks hooks;
    return hooks;
}
} // namespace

void install(Hooks hooks)
{
    // Replaces the whole set: a callback left empty in a second call is cleared, not kept from the
    // first.
    installed() = std::move(hooks);
}

const Hooks &hooks()
{
    return installed();
}

QList<QPair<QString, Factory>> routeScreens()
{
    // The names are the keys routes look screens up by, so renaming a class must not change its
    // string unnoticed. These factories ignore the route's fields and return a new widget without
    // a parent, which the caller has to take over.
    return {
        {QStringLiteral("VoucherSheetView"), [](const QVariantMap &) -> QWidget * { return new VoucherSheetView; }},
        {QStringLiteral("RedPackageViewController"),
         [](const QVariantMap &) -> QWidget * { return new RedPackageViewController; }},
        {QStringLiteral("IntegralMallViewController"),
         [](const QVariantMap &) -> QWidget * { return new IntegralMallViewController; }},
        {QStringLiteral("IntegralRecordViewController"),
         [](const QVariantMap &) -> QWidget * { return new IntegralRecordViewController; }},
        {QStringLiteral("CashBackRecordsViewController"),
         [](const QVariantMap &) -> QWidget * { return new CashBackRecordsViewController; }},
        {QStringLiteral("CashBonusViewController"),
         [](const QVariantMap &) -> QWidget * { return new CashBonusViewController; }},
    };
}

QStringList missingHooks()
{
    QStringList missing;
    // An empty std::function tests as false. With only openURL installed, the result names the
    // other two hooks.
    if (!installed().openURL)
        missing.append(QStringLiteral("RewardScreens.openURL"));
    if (!installed().openSymbolDetail)
        missing.append(QStringLiteral("RewardScreens.openSymbolDetail"));
    if (!installed().openCouponIntroduction)
        missing.append(QStringLiteral("RewardScreens.openCouponIntroduction"));
    return missing;
}

} // namespace RewardScreens
