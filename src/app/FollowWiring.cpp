/*
 * Connects the copy-trading screens to routing, order entry and the account manager. Routes make
 * the screens from their fields, hooks lead out of them to other areas, and a confirmed copy order
 * goes from the popup to the account manager. The hooks and builders hold no state and find what
 * they need when they run, so uninstalling only has to replace them with empty ones.
 */
#include "FollowWiring.h"

#include "TranscationWiring.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/navigation/NavigationController.h"
#include "class/account/manager/AccountManager.h"
#include "class/follow/controller/FollowDetailViewController.h"
#include "class/follow/controller/FollowNavigation.h"
#include "class/follow/controller/FollowViewController.h"
#include "class/follow/controller/GeniusInfoViewController.h"
#include "class/follow/controller/GeniusMyOrderViewController.h"
#include "class/follow/controller/GeniusRankingViewController.h"
#include "class/follow/popup/FollowPopup.h"
#include "class/quotation/controller/detail/QuotationDetailScreens.h"
#include "network/LinkQuery.h"
#include "router/RouteScreens.h"
#include "router/Router.h"

namespace FollowWiring {

namespace {

// The match is exact and case-sensitive: "WEEK" gives week, while "week", an empty value or an
// absent field gives no period at all.
std::optional<CommonRankingType> periodOf(const QVariant &value)
{
    if (value.toString() == QLatin1String("WEEK"))
        return CommonRankingType::week;
    if (value.toString() == QLatin1String("MONTH"))
        return CommonRankingType::month;
    return std::nullopt;
}

} // namespace

void installScreens(RouteScreens &screens)
{
    screens.setFactory(QStringLiteral("FollowDetailViewController"), [](const QVariantMap &fields) -> QWidget * {
        const QString id = fields.value(QStringLiteral("followOrderId")).toString();
        // Without an id there is nothing to load, so no screen is made and whoever asked for the
        // route must cope with null.
        if (id.isEmpty())
            return nullptr;
        auto *screen = new FollowDetailViewController;
        screen->followOrderId = id;
        return screen;
    });
    screens.setFactory(QStringLiteral("GeniusInfoViewController"), [](const QVariantMap &fields) -> QWidget * {
        const QString id = fields.value(QStringLiteral("geniusId")).toString();
        if (id.isEmpty())
            return nullptr;
        auto *screen = new GeniusInfoViewController;
        // The period is optional: a route that names only the master still opens the profile, with
        // the period left unset.
        screen->model = GeniusInfoViewController::Model{id, periodOf(fields.value(QStringLiteral("masterType")))};
        return screen;
    });
    screens.setFactory(QStringLiteral("GeniusRankingViewController"),
                       [](const QVariantMap &) -> QWidget * { return new GeniusRankingViewController; });
    screens.setFactory(QStringLiteral("GeniusMyOrderViewController"),
                       [](const QVariantMap &) -> QWidget * { return new GeniusMyOrderViewController; });

    // The symbol page builds its copy segment through this function; the code is set before the
    // page gets the list, which belongs to the given parent.
    QuotationDetailScreens::setMakeFollowList([](const QString &symbolCode, QWidget *parent) {
        auto *list = new FollowViewController(parent);
        list->symbolCode = symbolCode;
        return list;
    });
    FollowNavigation::Hooks hooks;
    hooks.marketClosed = &TranscationWiring::marketClosed;
    hooks.openSymbol = [](const QString &symbolCode) {
        Router::openType(RouterType::quodetail, LinkQuery::pair(QStringLiteral("symbolCode"), symbolCode));
    };
    hooks.openRanking = [](const QString &query) {
        // An empty query is turned into no query, so that the route can tell "no parameters" from
        // a parameter string.
        Router::openType(RouterType::rank, query.isEmpty() ? std::nullopt : std::optional<QString>(query));
    };
    hooks.openPointsMall = [] { Router::openType(RouterType::pointsMall); };
    FollowNavigation::install(std::move(hooks));
    FollowPopup::setSend(
        [](const TranscationSubmitModel &order, const QString &margin, bool autoFollow, const QString &copyId) {
            // Looked up for each order and not captured at install, so the account manager may be
            // created later or replaced. While there is none, the order is not submitted.
            AccountManager *accounts = AccountManager::shared();
            if (!accounts)
                return;
            // "View record" leaves the copy screens for the Trade tab.
            accounts->submitOrder(order, margin, autoFollow, copyId, nullptr, {}, &TranscationWiring::popFrontToRoot);
        });
}

void uninstall()
{
    // Also stops the symbol page from building copy segments; the route factories are left
    // registered.
    QuotationDetailScreens::setMakeFollowList({});
    FollowNavigation::install({});
    FollowPopup::setSend({});
}

} // namespace FollowWiring
