/*
 * Registers the trade screens and joins the trade, history and settings features, which reach each
 * other, the order popups and the router through hooks set here. Unlike the task and reward
 * wiring, installScreens also installs the hooks, so one call sets up everything. uninstall must
 * empty all three hook sets.
 */
#include "TradeWiring.h"

#include "CommonClass.h"
#include "TranscationWiring.h"
#include "base/controller/BasePagingChildViewController.h"
#include "base/navigation/NavigationController.h"
#include "class/trade/controller/TradeScreens.h"
#include "class/trade/history/controller/TradeHistoryScreens.h"
#include "class/trade/setting/controller/TradeSettingScreens.h"
#include "class/transcation/popup/TranscationPopups.h"
#include "router/RouteScreens.h"
#include "router/Router.h"

namespace TradeWiring {

void installScreens(RouteScreens &screens)
{
    for (const auto &[name, factory] : TradeScreens::routeScreens())
        screens.setFactory(name, factory);
    // The share card's QR code, at the screen's pixel ratio so that its modules stay sharp.
    TradeHistoryScreens::install({&CommonClass::screenQrCodeImage});
    TradeSettingScreens::install({[] { Router::openType(RouterType::tab, QStringLiteral("tab=trade")); },
                                  [](ViewController *from) {
                                      // The guide is created only once a navigation controller is
                                      // found, so no screen is left without an owner when there is
                                      // none.
                                      if (NavigationController *nav = from ? from->navigationController() : nullptr)
                                          nav->pushViewController(TradeScreens::makeGuide(), true);
                                  }});
    // The Trade tab: its history page and the order-entry popups of its rows.
    TradeScreens::Hooks tradeHooks;
    tradeHooks.makeHistoryPage = [](QWidget *parent) {
        BasePagingChildViewController *page = TradeHistoryScreens::makeHistoryPage();
        // The page is made without a parent; from here on the given parent owns and deletes it.
        page->setParent(parent);
        return page;
    };
    tradeHooks.closePosition = [](const PositionModel &position) { TranscationPopups::showClosePosition(position); };
    tradeHooks.editPositionStops = [](const PositionModel &position) {
        TranscationPopups::showPositionStops(position);
    };
    tradeHooks.editPending = [](const PendingModel &pending) { TranscationPopups::showPendingEdit(pending); };
    tradeHooks.marketClosed = &TranscationWiring::marketClosed;
    tradeHooks.openURL = [](const QString &url) { Router::openURL(url); };
    TradeScreens::install(std::move(tradeHooks));
}

void uninstall()
{
    TradeScreens::install({});
    TradeHistoryScreens::install({});
    TradeSettingScreens::install({});
}

QStringList missingHooks()
{
    // Covers the Trade tab's hooks only; those of the history and settings screens are not
    // reported here.
    return TradeScreens::missingHooks();
}

} // namespace TradeWiring
