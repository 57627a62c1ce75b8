/*
 * Deals with the replies of the gate screens' sign-in requests. handleLoginResult() unlocks the
 * screen and offers the reply to finishSignIn(), which takes each 200 and leaves other codes to
 * its caller. With a token, it logs in the user manager first, then passes on the user id, logs
 * the event, leaves the gate and asks for the vouchers.
 */
#include "BaseLoginOrRegisterViewController.h"

#include "SignInServices.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/manager/UserManager.h"
#include "class/login/view/SignInKit.h"
#include "platform/Localization.h"

#include <algorithm>

BaseLoginOrRegisterViewController::BaseLoginOrRegisterViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void BaseLoginOrRegisterViewController::viewDidLoad()
{
    // Before the form is built: a screen's own setupUI may put another back item in its place.
    navigationItem()->setLeftBarButtonItem(SignInKit::makeBackButton([this] { backAction(); }));
    BaseTableViewController::viewDidLoad();
}

std::optional<std::pair<QString, QString>>
BaseLoginOrRegisterViewController::tokenOf(const ResponseData<CommonResponse> &data, qint64 code)
{
    if (code != CommonResponse::SuccessCode || data.kind != ResponseData<CommonResponse>::Kind::Envelope ||
        !data.envelope.data.isObject())
        return std::nullopt;
    const QJsonObject object = data.envelope.data.toObject();
    const QJsonValue token = object.value(QStringLiteral("token"));
    if (!token.isString() || token.toString().isEmpty())
        return std::nullopt;
    // The user id is optional: when it is missing or not a string, the second value is empty and
    // the login still goes ahead.
    const QJsonValue userId = object.value(QStringLiteral("userId"));
    return std::make_pair(token.toString(), userId.isString() ? userId.toString() : QString());
}

// Returns whether the reply has been dealt with, not whether somebody is logged in: a 200 without
// a token shows its message and returns true, so the caller reports nothing more.
bool BaseLoginOrRegisterViewController::finishSignIn(const ResponseData<CommonResponse> &data, qint64 code,
                                                     const QString &event, QWidget *toastHost)
{
    if (code != CommonResponse::SuccessCode)
        return false;
    const auto token = tokenOf(data, code);
    if (!token) {
        // The request layer shows nothing for a 200: say here that nobody was logged in.
        Toast::show(localized(QStringLiteral("Msg_NoLoginToken")), toastHost, 2000, Toast::Position::center);
        return true;
    }
    UserManager::shared().login(token->first);
    SignInServices &services = SignInServices::shared();
    if (services.setCustomerUserId)
        services.setCustomerUserId(token->second.isEmpty() ? std::nullopt : std::optional<QString>(token->second));
    SignInServices::logAnalyticsEvent(event);
    if (NavigationController *nav = navigationController()) {
        // fromVc may be gone or no longer on the stack, so it is looked up before it is popped to.
        const auto stack = nav->viewControllers();
        if (fromVc && std::find(stack.begin(), stack.end(), fromVc.data()) != stack.end())
            nav->popToViewController(fromVc, true);
        else
            nav->popViewController(true);
    }
    if (services.requestIndexVouchers)
        services.requestIndexVouchers();
    return true;
}

void BaseLoginOrRegisterViewController::handleLoginResult(const ResponseData<CommonResponse> &data, qint64 code,
                                                          const QString &msg, CocoaTextField *passwordT)
{
    // Comes before the branches, so that a refused login leaves the form usable again.
    ScreenLock::setLocked(this, false);
    if (finishSignIn(data, code, QStringLiteral("login"), this))
        return;
    // These two codes mark the password field and stop here, so the message does not also appear
    // in the centre.
    if (code == 603 || code == 604) {
        passwordT->showError(msg);
        shake(passwordT, 5);
        return;
    }
    // Any other refusal: the screen says it again after the request layer, in its own centre.
    SignInKit::showRefusal(msg, this);
}
