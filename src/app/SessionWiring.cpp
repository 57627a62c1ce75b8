/*
 * Gives the network layer, the view controller kit and the sign-in screens access to the session
 * without their depending on it directly. installServices stores callbacks that read UserSession
 * and the delegate each time they are called, so a login or logout needs no new installation.
 * installScreens only registers factories, and uninstall resets the three shared holders that
 * installServices filled.
 */
#include "SessionWiring.h"

#include "AppDelegate.h"
#include "CommonClass.h"
#include "base/controller/ViewController.h"
#include "base/navigation/NavigationController.h"
#include "class/account/manager/AccountManager.h"
#include "class/login/controller/LoginScreens.h"
#include "class/login/controller/ProfileScreens.h"
#include "class/login/controller/SignInServices.h"
#include "network/RequestContext.h"
#include "router/RouteScreens.h"
#include "router/Router.h"
#include "tool/sdk/AttributionSdk.h"
#include "tool/session/UserSession.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace SessionWiring {

void installScreens(RouteScreens &screens)
{
    for (const auto &[name, factory] : LoginScreens::routeScreens())
        screens.setFactory(name, factory);
    // The MT5 password acts on the current trading account (the first of the list).
    for (const auto &[name, factory] : ProfileScreens::routeScreens([] {
             // Runs when the profile screens ask, not at installation, so it follows changes of
             // the account list. Without a manager or with an empty list the answer is an empty
             // id.
             const AccountManager *accounts = AccountManager::shared();
             return accounts && !accounts->accountList().isEmpty() ? accounts->accountList().first().accountId
                                                                   : QString();
         }))
        screens.setFactory(name, factory);
}

void installServices(AppDelegate &delegate, AttributionSdk *attribution)
{
    // What the request road and the shell's managers read of the session, the identifiers and the screens.
    RequestContext &context = RequestContext::shared();
    context.setTokenProvider([]() { return UserSession::shared().token(); });
    context.setUserProvider([]() -> std::optional<RequestContext::User> {
        // Without a signed-in user the context gets no user at all, rather than one with an empty
        // id and name.
        const auto user = UserSession::shared().user();
        if (!user)
            return std::nullopt;
        return RequestContext::User{user->id, user->name};
    });
    // The callbacks may outlive the delegate. The guarded pointer turns null when the delegate is
    // destroyed, and the identifiers then read as empty strings.
    QPointer<AppDelegate> app(&delegate);
    context.setIdfaProvider([app]() { return app ? app->idfa() : QString(); });
    context.setIdfvProvider([app]() { return app ? app->idfv() : QString(); });
    context.setAppsFlyerIdProvider([app]() { return app ? app->appsFlyerUID() : QString(); });
    context.setToastSink([](const QString &text) { CommonClass::showToast(text); });

    // The kit's login gate: the session decides, the sign-in feature's factory makes the screen.
    ViewController::setLoginHooks(ViewController::LoginHooks{[]() { return UserSession::shared().isLoggedIn(); },
                                                             []() -> ViewController * {
                                                                 QWidget *screen = RouteScreens::shared().create(
                                                                     QStringLiteral("LoginViewController"));
                                                                 // The route factory returns a plain QWidget, while
                                                                 // the gate needs a ViewController. A widget of
                                                                 // another type is deleted here, since nobody else
                                                                 // would own it; deleting null when no screen was
                                                                 // made is harmless.
                                                                 auto *login = qobject_cast<ViewController *>(screen);
                                                                 if (!login)
                                                                     delete screen;
                                                                 return login;
                                                             }});

    // What the sign-in screens tell attribution and open after a sign-in.
    SignInServices &signIn = SignInServices::shared();
    // The raw pointer is captured by value, so the null check covers only an app started without
    // attribution. The object must stay alive until uninstall drops these callbacks.
    signIn.setCustomerUserId = [attribution](const std::optional<QString> &userId) {
        if (attribution)
            attribution->setCustomerUserID(userId);
    };
    signIn.logEvent = [attribution](const QString &event, const QVariantMap &values) {
        if (attribution)
            attribution->logEvent(event, values);
    };
    signIn.openWebPage = [](const QString &url) { Router::openURL(url); };
}

void uninstall()
{
    ViewController::setLoginHooks({});
    // This resets the whole shared object, including requestIndexVouchers, which RewardWiring
    // sets. Installing sign-in again therefore does not bring that hook back; RewardWiring has to
    // install it anew.
    SignInServices::shared() = {};
    RequestContext::shared().reset();
}

} // namespace SessionWiring
