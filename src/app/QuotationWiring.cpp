/*
 * Registers the quotation screens with the router and hands them the actions that lie outside
 * their feature: orders, market hours, analysis subscription, links, tab bar visibility and the
 * root rebuild. Two separate hook sets are installed, one for the detail page and one for the
 * other quotation screens, and uninstall empties both but leaves the factories registered.
 */
#include "QuotationWiring.h"

#include "BaseTabBarController.h"
#include "CommunityWiring.h"
#include "TranscationWiring.h"
#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "class/quotation/controller/QuotationScreens.h"
#include "class/quotation/controller/detail/QuotationDetailScreens.h"
#include "class/quotation/controller/setting/QuotationSettingColorViewController.h"
#include "class/transcation/popup/TranscationPopups.h"
#include "router/RouteScreens.h"
#include "router/Router.h"

namespace QuotationWiring {

void installScreens(RouteScreens &screens)
{
    for (const auto &[name, factory] : QuotationScreens::routeScreens())
        screens.setFactory(name, factory);
    screens.setFactory(QStringLiteral("QuotationDetailViewController"), [](const QVariantMap &fields) {
        return QuotationDetailScreens::makeDetail(fields.value(QStringLiteral("symbolCode")).toString());
    });
    // The detail page's trade bar opens the order popup, or tells when a closed market opens.
    QuotationDetailScreens::Hooks detailHooks;
    // A voucher order takes the whole symbol model, while the ordinary popup takes only the
    // symbol's code.
    detailHooks.openOrder = [](const QuotationSymbolModel &symbol, CommonTranscationType type, bool voucher) {
        if (voucher)
            TranscationPopups::showVoucherOrder(symbol, type);
        else
            TranscationWiring::showQuickTranscationPopup(symbol.symbolCode, type);
    };
    detailHooks.marketClosed = &TranscationWiring::marketClosed;
    detailHooks.subscribeAnalysis = &CommunityWiring::subscribeAnalysis;
    QuotationDetailScreens::install(std::move(detailHooks));

    QuotationScreens::install(QuotationScreens::Hooks{
        [](const QString &url) { Router::openURL(url); },
        [](QWidget *screen, bool hidden) {
            // A screen that stands in no tab bar controller has no bar to hide, so the call then
            // does nothing.
            if (BaseTabBarController *tabs = BaseTabBarController::of(screen))
                tabs->setTabBarHidden(hidden);
        },
        &rebuildRootWithColourScreen,
    });
}

void uninstall()
{
    QuotationScreens::install({});
    QuotationDetailScreens::install({});
}

QStringList missingHooks()
{
    return QuotationDetailScreens::missingHooks();
}

void rebuildRootWithColourScreen()
{
    QWidget *window = KeyWindow::window();
    if (!window)
        return;
    auto *tabs = new BaseTabBarController;
    // The last tab is found by count, so it follows the number of tabs: with five tabs the index
    // is 4.
    tabs->setSelectedIndex(int(tabs->viewControllers().size()) - 1);
    KeyWindow::setRootViewController(tabs, window);
    auto *colors = new QuotationSettingColorViewController;
    colors->setHidesBottomBarWhenPushed(true);
    // The screen has no parent until a stack takes it, so without a selected stack it must be
    // deleted here or it would leak.
    if (NavigationController *nav = tabs->selectedViewController())
        nav->pushViewController(colors, false);
    else
        delete colors;
}

} // namespace QuotationWiring
