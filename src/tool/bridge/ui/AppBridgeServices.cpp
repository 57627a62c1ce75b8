/*
 * Replaces defaults of the shared BridgeServices with lambdas that forward to the session, the
 * network code, the router and the toasts. The lambdas look their managers up when called, so a
 * login after install shows in the next call. Services not assigned here keep what they had. A
 * later BridgeServices::reset drops these assignments, and install has to run again.
 */
#include "AppBridgeServices.h"

#include "app/CommonClass.h"
#include "app/router/AppRouterHost.h"
#include "app/router/Router.h"
#include "base/controller/ViewController.h"
#include "class/login/UserSession.h"
#include "network/GeneralParameters.h"
#include "network/ORVNetwork.h"
#include "tool/bridge/CompactJson.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/pagehost/ui/PageHostEntry.h"

namespace AppBridgeServices {

void install()
{
    BridgeServices &s = BridgeServices::shared();
    s.token = [] { return UserSession::shared().token(); };
    s.userJson = []() -> std::optional<QString> {
        const auto user = UserSession::shared().user();
        if (!user)
            return std::nullopt;
        // The result can also be empty for a logged-in user, because the write fails when a field
        // has no JSON form.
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
    s.pushScreen = [](QWidget *screen) { return Router::host().push(Router::host().topViewController(), screen); };
    s.removeFromNavigationStack = [](QWidget *screen) {
        // Only this screen leaves, without animation; screens above it stay on top. The stack releases it.
        auto *controller = qobject_cast<ViewController *>(screen);
        // A screen that is no ViewController, or sits in no stack, is released here instead;
        // deleteLater waits for the event loop, so code still running on the screen can finish.
        if (controller && controller->navigationController())
            controller->removeFromNavigationStack();
        else if (screen)
            screen->deleteLater();
    };
    s.topViewController = [] { return CommonClass::topViewController(); };
    s.openExternalURL = [](const QUrl &url) { Router::host().openExternalURL(url); };
    s.showToast = [](QWidget *over, const QString &text) { CommonClass::showToast(over, text); };

    // pagePresenter is reached through AppRouterHost, so any other kind of host is left as it is.
    if (auto *host = dynamic_cast<AppRouterHost *>(&Router::host()))
        host->pagePresenter = [](OrvantelPage page) { PageHostEntry::openPage(page); };
}

} // namespace AppBridgeServices
