/*
 * Connects the deposit, withdrawal and offline order features to the router, the web page loader
 * and the route factories, so that they need not know these themselves. installScreens() registers
 * their pages and sets the hooks that need no service; installServices() adds the withdrawal
 * hooks, which need the bonus information. uninstall() replaces all three sets with empty ones.
 */
#include "CapitalWiring.h"

#include "CommonClass.h"
#include "ShellHooks.h"
#include "WebViewLoader.h"
#include "base/controller/ViewController.h"
#include "class/capital/controller/OfflineOrderScreens.h"
#include "class/deposit/controller/DepositScreens.h"
#include "class/user/controller/IntroductionViewController.h"
#include "class/withdrawal/controller/WithdrawalScreens.h"
#include "router/RouteScreens.h"
#include "router/Router.h"
#include "router/RouterHost.h"
#include "tool/bridge/WebOriginPolicy.h"

namespace CapitalWiring {

namespace {

void installDepositHooks()
{
    // Pages of neighbouring features come from their route factories; one not built yet gives nullptr (logged).
    const auto screen = [](const QString &className, const QVariantMap &fields) -> ViewController * {
        // The factory is looked up at each call, not at install time, so pages of areas registered
        // later are still found. A widget that is not a ViewController is deleted here, as nobody
        // else would own it.
        QWidget *made = RouteScreens::shared().create(className, fields);
        auto *controller = qobject_cast<ViewController *>(made);
        if (!controller)
            delete made;
        return controller;
    };
    // The hooks are matched by position, so their order must follow the fields of
    // DepositScreens::Hooks.
    DepositScreens::install(DepositScreens::Hooks{
        [](const QUrl &url, std::function<void(const ScriptMessage &)> onMessage,
           std::function<void()> onClose) -> ViewController * {
            QWidget *page =
                WebViewLoader::makePage({{QStringLiteral("url"), url}, {QStringLiteral("title"), QString()}});
            auto *controller = qobject_cast<ViewController *>(page);
            if (!controller) {
                delete page;
                return nullptr;
            }
            // The callbacks are moved, so this comes after the type check, when the page is
            // certain to be returned.
            WebViewLoader::setPageHooks(page, std::move(onMessage), std::move(onClose));
            return controller;
        },
        [](const QUrl &url) {
            Router::host().openExternalURL(url);
            return true;
        },
        [](const QString &url) { Router::openURL(url); },
        screen,
        [](const QUrl &url) { return WebOriginPolicy::isAllowed(url); },
        [screen] {
            // If the service list cannot be built, nothing is pushed and the user stays on the
            // current page.
            QWidget *front = Router::host().topViewController();
            if (ViewController *service = screen(QStringLiteral("ServiceListViewController"), {}))
                Router::host().push(front, service);
        },
    });
}

} // namespace

void installScreens(RouteScreens &screens)
{
    for (const auto &[name, factory] : WithdrawalScreens::routeScreens())
        screens.setFactory(name, factory);
    for (const auto &[name, factory] : DepositScreens::routeScreens())
        screens.setFactory(name, factory);
    for (const auto &[name, factory] : OfflineOrderScreens::routeScreens())
        screens.setFactory(name, factory);
    installDepositHooks();
    // The order's QR code, at the screen's pixel ratio so that its modules stay sharp.
    OfflineOrderScreens::install({&CommonClass::screenQrCodeImage});
}

// The pointer is captured, not owned: it must stay valid until uninstall() drops the lambda. A
// null one is allowed and reads as not known, the same as an answer still loading.
void installServices(BonusInfoHook *bonusInfo)
{
    // The withdrawal pages open the deposit page by its link and the cash-bonus rule on the introduction page.
    WithdrawalScreens::install(
        {[](const QString &url) { Router::openURL(url); },
         [](const QString &rule) { IntroductionViewController::pushIntroductionPage(rule, false); },
         [bonusInfo]() -> std::optional<bool> { return bonusInfo ? bonusInfo->finishFirstDeposit() : std::nullopt; }});
}

void uninstall()
{
    // Empty hooks also release whatever the lambdas captured, so this runs before the bonus
    // information object is freed.
    DepositScreens::install({});
    OfflineOrderScreens::install({});
    WithdrawalScreens::install({});
}

QStringList missingHooks()
{
    return DepositScreens::missingHooks();
}

void userLoggedOut()
{
    // Remitter details are not offered to the next user.
    OfflineOrderScreens::userLoggedOut();
}

} // namespace CapitalWiring
