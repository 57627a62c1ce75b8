/*
 * Keeps the hooks through which the user screens reach other features, and puts screens on the
 * navigation stack. The hooks live in one shared set: install fills it, hooks() lends it out, and
 * missingHooks reports gaps in it. Callers test a hook before use, so install has to run before
 * the screens can do their full work.
 */
#include "UserScreens.h"

#include "AboutUsViewController.h"
#include "LanguageSettingViewController.h"
#include "NotifySettingViewController.h"
#include "SettingViewController.h"
#include "UserViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "class/user/controller/setting/ServiceListViewController.h"
#include "class/user/controller/setting/TestViewController.h"
#include "class/user/controller/userinfo/UserInfoViewController.h"

namespace UserScreens {

namespace {
// A local static is made on the first call, so it is ready however early install or hooks() is
// called.
Hooks &stored()
{
    static Hooks hooks;
    return hooks;
}
} // namespace

// Replaces the whole set: a hook left empty in the new one is empty afterwards, even if it was set
// before.
void install(Hooks hooks)
{
    stored() = std::move(hooks);
}

const Hooks &hooks()
{
    return stored();
}

// Tests whether each listed hook holds a function, without calling it, and returns the names of
// the empty ones in this order.
QStringList missingHooks()
{
    const Hooks &h = stored();
    QStringList missing;
    const auto check = [&missing](bool present, const char *name) {
        if (!present)
            missing.append(QLatin1String(name));
    };
    check(bool(h.openURL), "UserScreens.openURL");
    check(bool(h.openAppURL), "UserScreens.openAppURL");
    check(bool(h.openPage), "UserScreens.openPage");
    check(bool(h.makeScreen), "UserScreens.makeScreen");
    check(bool(h.finishFirstDeposit), "UserScreens.finishFirstDeposit");
    check(bool(h.checkVersionUpdate), "UserScreens.checkVersionUpdate");
    check(bool(h.openCustomerChat), "UserScreens.openCustomerChat");
    check(bool(h.rebuildInterface), "UserScreens.rebuildInterface");
    check(bool(h.makeLandscapeDetail), "UserScreens.makeLandscapeDetail");
    return missing;
}

// These factories ignore the fields they are given. Each call makes a new screen without a parent,
// so the caller has to take ownership.
QList<QPair<QString, Factory>> routeScreens()
{
    return {
        {QStringLiteral("UserViewController"), [](const QVariantMap &) { return new UserViewController; }},
        {QStringLiteral("SettingViewController"), [](const QVariantMap &) { return new SettingViewController; }},
        {QStringLiteral("AboutUsViewController"), [](const QVariantMap &) { return new AboutUsViewController; }},
        {QStringLiteral("LanguageSettingViewController"),
         [](const QVariantMap &) { return new LanguageSettingViewController; }},
        {QStringLiteral("ServiceListViewController"),
         [](const QVariantMap &) { return new ServiceListViewController; }},
        {QStringLiteral("UserInfoViewController"), [](const QVariantMap &) { return new UserInfoViewController; }},
        // The developer's screen: made by class name only, no route or button opens it.
        {QStringLiteral("TestViewController"), [](const QVariantMap &) { return new TestViewController; }},
    };
}

// Takes ownership in every case: the screen is either pushed or deleted, so the caller must not
// use the pointer afterwards. A null pointer is accepted and does nothing.
void pushOnTop(QWidget *screen)
{
    auto *next = qobject_cast<ViewController *>(screen);
    ViewController *top = KeyWindow::topViewController();
    NavigationController *nav = top ? top->navigationController() : nullptr;
    // Also reached for a widget that is not a ViewController, as the cast then gives null.
    if (!next || !nav) {
        delete screen;
        return;
    }
    // A sign-in screen over a sign-in screen returns where the first one would.
    if (QPointer<ViewController> *from = top->signInReturnTarget()) {
        if (QPointer<ViewController> *to = next->signInReturnTarget())
            *to = *from;
    }
    nav->pushViewController(next, true);
}

void openNotificationSettings()
{
    pushOnTop(new NotifySettingViewController);
}

} // namespace UserScreens
