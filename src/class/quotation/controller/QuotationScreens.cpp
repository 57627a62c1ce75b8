#include "QuotationScreens.h"

#include "QuotationTabBarVisibility.h"
#include "QuotationViewController.h"
#include "add/QuotationAddWatchViewController.h"
#include "app/BaseTabBarController.h"
#include "app/router/RouteScreens.h"
#include "app/router/Router.h"
#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "class/quotation/manager/QuotationRoute.h"
#include "setting/QuotationSettingColorViewController.h"
#include "setting/QuotationSettingViewController.h"

namespace QuotationScreens {

namespace {

// The new scheme shows once every screen is built again: a new tab bar on its last tab with a fresh colour
// screen on top.
void rebuildRoot()
{
    QWidget *window = KeyWindow::window();
    if (!window)
        return;
    auto *tabs = new BaseTabBarController;
    tabs->setSelectedIndex(int(tabs->viewControllers().size()) - 1);
    KeyWindow::setRootViewController(tabs, window);
    auto *colors = new QuotationSettingColorViewController;
    colors->setHidesBottomBarWhenPushed(true);
    if (NavigationController *nav = tabs->selectedViewController()) {
        if (tabs->tabbarBackgroundView())
            tabs->tabbarBackgroundView()->hide();
        nav->pushViewController(colors, false);
    }
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    auto &screens = RouteScreens::shared();
    screens.setFactory(QStringLiteral("QuotationViewController"),
                       [](const QVariantMap &) { return new QuotationViewController; });
    screens.setFactory(QStringLiteral("QuotationAddWatchViewController"),
                       [](const QVariantMap &) { return new QuotationAddWatchViewController; });
    screens.setFactory(QStringLiteral("QuotationSettingColorViewController"),
                       [](const QVariantMap &) { return new QuotationSettingColorViewController; });
    QuotationViewController::settingScreenFactory() = [] { return new QuotationSettingViewController; };
    QuotationSettingColorViewController::rootRebuilder() = rebuildRoot;
    QuotationRoute::setOpener([](const QString &url) { Router::openURL(url); });
    QuotationTabBarVisibility::setHandler([](QWidget *screen, bool hidden) {
        BaseTabBarController *tabs = BaseTabBarController::of(screen);
        if (!tabs)
            return;
        if (tabs->tabBar())
            tabs->tabBar()->setHidden(hidden);
        if (tabs->tabbarBackgroundView())
            tabs->tabbarBackgroundView()->setHidden(hidden);
    });
}

namespace {
// The shell builds its tabs from the route factories, so they are in place before any window exists.
const bool installedAtLoad = [] {
    install();
    return true;
}();
} // namespace

} // namespace QuotationScreens
