#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <functional>

class QWidget;

// The reward screens as the app shell needs them: the screens and popups routes open by class name, and the hooks
// the screens call back into the shell with. The composition root registers and fills both.
namespace RewardScreens {

struct Hooks
{
    // Opens a link: a web address in the in-app page, an app link through the router.
    std::function<void(const QString &url)> openURL;
    // Opens a symbol's detail page (the voucher trade is placed there).
    std::function<void(const QString &symbolCode)> openSymbolDetail;
    // Explains the coupon kinds (the question mark of the coupons screen).
    std::function<void()> openCouponIntroduction;
};
void install(Hooks hooks);
const Hooks &hooks();

using Factory = std::function<QWidget *(const QVariantMap &fields)>;
// "VoucherSheetView", "RedPackageViewController", "IntegralMallViewController", "IntegralRecordViewController",
// "CashBackRecordsViewController".
QList<QPair<QString, Factory>> routeScreens();

// Hooks that nobody installed.
QStringList missingHooks();

} // namespace RewardScreens
