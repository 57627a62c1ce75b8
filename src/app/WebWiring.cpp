/*
 * Gives web pages their screen factory and the bridge its access to the session, the network
 * helpers and the router. The bridge's services are lambdas that look up the shared objects when
 * they are called, so installing them needs no user and no open page. Calls from a page go out
 * through the router host or the app's common helpers, which find the screen in front themselves
 * or take it from the bridge.
 */
#include "WebWiring.h"

#include "CommonClass.h"
#include "TranscationWiring.h"
#include "WebViewLoader.h"
#include "base/controller/ViewController.h"
#include "class/account/manager/AccountAnalytics.h"
#include "class/login/manager/UserManager.h"
#include "network/GeneralParameters.h"
#include "network/ORVNetwork.h"
#include "router/RouteScreens.h"
#include "router/Router.h"
#include "router/RouterHost.h"
#include "tool/bridge/CompactJson.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/session/UserSession.h"

namespace WebWiring {

void installScreens(RouteScreens &screens)
{
    // Registering the function does not load the web library; that happens inside makePage, when a
    // route first creates the screen.
    screens.setFactory(QStringLiteral("WebViewController"), &WebViewLoader::makePage);
}

void installBridge()
{
    BridgeServices &s = BridgeServices::shared();
    s.token = [] { return UserSession::shared().token(); };
    s.userJson = []() -> std::optional<QString> {
        const auto user = UserSession::shared().user();
        if (!user)
            return std::nullopt;
        // The whole user as the session holds it, when the session is the user manager.
        if (&UserSession::shared() == &UserManager::shared() && UserManager::shared().userModel())
            return CompactJson::write(UserManager::shared().userModel()->toJson().toVariantMap());
        return CompactJson::write(QVariantMap{{QStringLiteral("id"), user->id},
                                              {QStringLiteral("name"), user->name},
                                              {QStringLiteral("email"), user->email},
                                              {QStringLiteral("mobile"), user->mobile}});
    };
    s.generalParameters = [] { return GeneralParameters::map().toVariantMap(); };
    s.queryString = [](const QVariantMap &map) { return ORVNetwork::queryString(map); };
    s.encryptParams = [](const QString &text) { return ORVNetwork::encryptParams(text); };
    // Pages are outside callers: the router keeps its own-code-only routes (toast, warning) from them.
    s.openURL = [](const QString &url) { Router::openURL(url, RouteOrigin::outside); };
    s.pushLoginIfNeeded = [](QWidget *from) { Router::host().pushLoginIfNeeded(from); };
    // The host takes the screen over in both outcomes: the app's host deletes it when it cannot be
    // pushed, so the caller must not use it after false.
    s.pushScreen = [](QWidget *screen) { return Router::host().push(Router::host().topViewController(), screen); };
    s.removeFromNavigationStack = [](QWidget *screen) {
        // Only this screen leaves, without animation; screens above it stay on top. The stack releases it.
        auto *controller = qobject_cast<ViewController *>(screen);
        // A screen outside any stack has no stack to release it, so it is deleted here.
        // deleteLater waits for the event loop, which lets a call that came from the screen itself
        // return first.
        if (controller && controller->navigationController())
            controller->removeFromNavigationStack();
        else if (screen)
            screen->deleteLater();
    };
    s.topViewController = [] { return CommonClass::topViewController(); };
    s.openExternalURL = [](const QUrl &url) { Router::host().openExternalURL(url); };
    s.showToast = [](QWidget *over, const QString &text) { CommonClass::showToast(over, text); };
    s.showQuickTranscationPopup = [](const QString &symbolCode, const QString &tradeType) {
        // The match is exact and case-sensitive: "buy" opens the popup, while "Buy" or an unknown
        // type does nothing.
        if (tradeType == QLatin1String("buy"))
            TranscationWiring::showQuickTranscationPopup(symbolCode, CommonTranscationType::buy());
        else if (tradeType == QLatin1String("sell"))
            TranscationWiring::showQuickTranscationPopup(symbolCode, CommonTranscationType::sell());
        else if (tradeType == QLatin1String("pending"))
            TranscationWiring::showQuickTranscationPopup(symbolCode, CommonTranscationType::pending(true));
    };
    // Web pages and embedded pages report to the account analytics, with the user's id like the app's own events.
    s.logAnalyticsEvent = [](const QString &eventId, const QVariantMap &values) {
        AccountAnalytics::logAnalyticsEventNamed(eventId, values);
    };
}

} // namespace WebWiring
