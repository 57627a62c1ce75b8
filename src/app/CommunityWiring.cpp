/*
 * Connects the community screens to the rest of the app, so that they need not know the router,
 * the tab bar or the live and news features. Route names get factories, and a set of hooks is
 * filled in and handed over in one piece; control comes back through these hooks when a user
 * leaves a community screen. Neither the factories nor the hooks capture anything, so they look up
 * the front-most screen or the tab bar afresh on each use.
 */
#include "CommunityWiring.h"

#include "BaseTabBarController.h"

#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/navigation/NavigationController.h"
#include "class/community/controller/AnalysisSubscription.h"
#include "class/community/controller/AnalysisViewController.h"
#include "class/community/controller/CommunityNavigation.h"
#include "class/community/controller/CommunityViewController.h"
#include "class/community/controller/ProfitPostViewController.h"
#include "class/community/controller/ProfitRankingViewController.h"
#include "class/home/controller/news/NewsViewController.h"
#include "class/live/controller/LiveListViewController.h"
#include "class/login/controller/EmailEditViewController.h"
#include "class/quotation/controller/detail/QuotationDetailScreens.h"
#include "network/LinkQuery.h"
#include "router/RouteScreens.h"
#include "router/Router.h"
#include "router/RouterHost.h"
#include "tool/pagehost/ui/PageHostEntry.h"

namespace CommunityWiring {

namespace {

// Takes ownership of screen: it goes to the navigation controller of the front-most screen, or is
// deleted here when there is no such controller. Callers must not touch screen afterwards.
void push(ViewController *screen)
{
    ViewController *top = KeyWindow::topViewController();
    NavigationController *nav = top ? top->navigationController() : nullptr;
    if (!nav) {
        delete screen;
        return;
    }
    nav->pushViewController(screen, true);
}

} // namespace

void installScreens(RouteScreens &screens)
{
    screens.setFactory(QStringLiteral("CommunityViewController"),
                       [](const QVariantMap &) -> QWidget * { return new CommunityViewController; });
    screens.setFactory(QStringLiteral("ProfitRankingViewController"),
                       [](const QVariantMap &) -> QWidget * { return new ProfitRankingViewController; });
    screens.setFactory(QStringLiteral("ProfitPostViewController"),
                       [](const QVariantMap &) -> QWidget * { return new ProfitPostViewController; });
    // The symbol page asks for its analysis list through this builder. The code is set on the list
    // before the page receives it, and the list belongs to the given parent.
    QuotationDetailScreens::setMakeAnalysisList([](const QString &symbolCode, QWidget *parent) {
        auto *list = new AnalysisViewController(parent);
        list->symbolCode = symbolCode;
        return list;
    });

    CommunityNavigation::Hooks hooks;
    // The web route decides what the address may open (in-app page, browser or nothing).
    hooks.openWeb = [](const QString &address) {
        Router::openType(RouterType::web, LinkQuery::pair(QStringLiteral("url"), address));
    };
    hooks.openSymbol = [](const QString &symbolCode) {
        Router::openType(RouterType::quodetail, LinkQuery::pair(QStringLiteral("symbolCode"), symbolCode));
    };
    hooks.openAppURL = [](const QString &link) { Router::openURL(link); };
    hooks.setTabBackgroundHidden = [](QWidget *screen, bool hidden) {
        // A screen that sits outside the tab bar controller finds no tabs here, and the call has
        // no effect.
        if (BaseTabBarController *tabs = BaseTabBarController::of(screen))
            tabs->tabbarBackgroundView()->setHidden(hidden);
    };
    hooks.openPointsMall = [] { Router::openType(RouterType::pointsMall); };
    hooks.openProfitPage = [] { PageHostEntry::openPage(OrvantelPage::profit); };
    // The tab's live and news pages are the live list and the news list.
    hooks.makeLivePage = [](QWidget *parent) -> PagingViewListViewDelegate * {
        // The page is handed over as the paging interface, not as its concrete class, so the
        // caller can treat live and news pages alike.
        return new LiveListViewController(parent);
    };
    hooks.makeNewsPage = [](QWidget *parent) -> PagingViewListViewDelegate * { return new NewsViewController(parent); };
    hooks.openEmailBinding = [] {
        auto *screen = new EmailEditViewController;
        screen->model = EmailEditViewController::Model{CommonEmailLocation::marketAnalyzeAdd, QString()};
        ViewController *top = KeyWindow::topViewController();
        // When the front-most screen belongs to login or registration, its stored origin is passed
        // on to the new screen. This has to happen before the push, since afterwards the
        // front-most screen is the new one.
        if (top && RouteScreens::isLoginOrRegister(top))
            RouteScreens::setFromVc(screen, RouteScreens::fromVc(top));
        push(screen);
    };
    CommunityNavigation::install(std::move(hooks));
}

void uninstall()
{
    // Empty hooks and an empty builder replace the ones set above. The route factories stay
    // registered.
    CommunityNavigation::install({});
    QuotationDetailScreens::setMakeAnalysisList({});
}

void subscribeAnalysis(const QString &symbolCode, bool on)
{
    AnalysisSubscription::change(symbolCode, on);
}

} // namespace CommunityWiring
