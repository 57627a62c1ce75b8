/*
 * Lists the sign-in screens as pairs of class name and factory, so that a caller can build one
 * from its name without including its header.
 */
#include "LoginScreens.h"

#include "CountrySelectViewController.h"
#include "LoginViewController.h"
#include "LoginWithEmailViewController.h"
#include "RegisterViewController.h"
#include "RegisterWithEmailViewController.h"
#include "ResetPwdViewController.h"

namespace LoginScreens {

// Each factory call makes a new screen without a parent, so the caller has to take ownership. The
// fields are ignored: these screens open without arguments.
QList<QPair<QString, Factory>> routeScreens()
{
    return {
        {QStringLiteral("LoginViewController"), [](const QVariantMap &) { return new LoginViewController; }},
        {QStringLiteral("LoginWithEmailViewController"),
         [](const QVariantMap &) { return new LoginWithEmailViewController; }},
        {QStringLiteral("RegisterViewController"), [](const QVariantMap &) { return new RegisterViewController; }},
        {QStringLiteral("RegisterWithEmailViewController"),
         [](const QVariantMap &) { return new RegisterWithEmailViewController; }},
        {QStringLiteral("ResetPwdViewController"), [](const QVariantMap &) { return new ResetPwdViewController; }},
        {QStringLiteral("CountrySelectViewController"),
         [](const QVariantMap &) { return new CountrySelectViewController; }},
    };
}

} // namespace LoginScreens
