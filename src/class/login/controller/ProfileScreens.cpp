/*
 * Maps class names to factories for the profile screens and turns the route's loose fields into
 * typed arguments for the two screens that take them.
 */
#include "ProfileScreens.h"

#include "EditPwdViewController.h"
#include "EmailEditViewController.h"
#include "NickNameViewController.h"
#include "RegionViewController.h"
#include "class/login/profile/controller/ContactBindingViewController.h"
#include "class/login/profile/controller/EmailVerifyViewController.h"

namespace ProfileScreens {

// mt5Account is stored in the password screen's factory and called when that screen is opened, so
// it gives the account of that moment and not of registration.
QList<QPair<QString, Factory>> routeScreens(std::function<QString()> mt5Account)
{
    return {
        {QStringLiteral("NickNameViewController"), [](const QVariantMap &) { return new NickNameViewController; }},
        {QStringLiteral("EmailEditViewController"),
         [](const QVariantMap &fields) {
             auto *screen = new EmailEditViewController;
             // Only the text "userInfoEdit" selects the edit mode. A missing field, or another
             // name such as "userInfoAdd", becomes marketAnalyzeAdd. The model is set before the
             // screen is returned because its title is read when the view loads.
             screen->model = EmailEditViewController::Model{fields.value(QStringLiteral("location")).toString() ==
                                                                    QLatin1String("userInfoEdit")
                                                                ? CommonEmailLocation::userInfoEdit
                                                                : CommonEmailLocation::marketAnalyzeAdd,
                                                            fields.value(QStringLiteral("code")).toString()};
             return screen;
         }},
        {QStringLiteral("RegionViewController"), [](const QVariantMap &) { return new RegionViewController; }},
        {QStringLiteral("EmailVerifyViewController"),
         [](const QVariantMap &) { return new EmailVerifyViewController; }},
        {QStringLiteral("BindEmailViewController"), [](const QVariantMap &) { return new BindEmailViewController; }},
        {QStringLiteral("BindMobileViewController"), [](const QVariantMap &) { return new BindMobileViewController; }},
        {QStringLiteral("EditPwdViewController"),
         [mt5Account](const QVariantMap &fields) {
             // A missing "mt5" field reads as false and opens the form for the app account.
             if (!fields.value(QStringLiteral("mt5")).toBool())
                 return new EditPwdViewController;
             // Without a provider the id is an empty string, which still puts the screen in MT5
             // mode.
             return new EditPwdViewController(mt5Account ? mt5Account() : QString());
         }},
    };
}

} // namespace ProfileScreens
