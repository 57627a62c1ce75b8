/*
 * Carries out the router's requests on real widgets: it pushes and pops screens, switches tabs,
 * queues popups and opens outside addresses. The router passes plain widgets, so each method casts
 * to the class it needs and does nothing, or reports false, when the cast fails. The screen in
 * front is the starting point for finding its navigation stack or tab bar. Methods that are handed
 * a new screen or popup own it from then on and delete it when it cannot be shown.
 */
#include "AppRouterHost.h"

#include "RouteScreens.h"
#include "app/BaseTabBarController.h"
#include "app/CommonClass.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/AlertController.h"
#include "base/popup/PopupPresenter.h"
#include "base/view/ScreenLock.h"
#include "class/home/view/update/UpdatePopup.h"
#include "platform/Logging.h"
#include "platform/ui/SystemOpener.h"
#include "tool/session/UserSession.h"

namespace {

// Gives nullptr both for a widget that is not a screen and for a screen outside a stack, so
// callers need a single check.
NavigationController *navigationOf(QWidget *front)
{
    auto *vc = qobject_cast<ViewController *>(front);
    return vc ? vc->navigationController() : nullptr;
}

// A dialog of the page being left would stay over the next page, its buttons acting on the old one.
void closeDialogsOf(QWidget *front)
{
    auto *left = qobject_cast<ViewController *>(front);
    ViewController *shown = left ? left->presentedViewController() : nullptr;
    // A forced update popup stays, since leaving the page must not get round it. Presented screens
    // that are neither a popup nor an alert stay too. The dismissal is not animated, so it does
    // not overlap the page change that follows.
    if ((qobject_cast<PopupPresenter *>(shown) && !UpdatePopup::presentsForced(left)) ||
        qobject_cast<AlertController *>(shown))
        left->dismiss(false);
}

} // namespace

QWidget *AppRouterHost::topViewController()
{
    return CommonClass::topViewController();
}

bool AppRouterHost::push(QWidget *front, QWidget *screen)
{
    NavigationController *nav = navigationOf(front);
    auto *controller = qobject_cast<ViewController *>(screen);
    // Both conditions are settled before a dialog is closed, so a failed push leaves the page in
    // front as it was.
    if (!nav || !controller) {
        // The warning is for a widget of the wrong class; a missing stack or a null screen returns
        // false without one. Deleting a null screen is harmless.
        if (screen && !controller)
            LOG(LogLevel::Warning, QStringLiteral("route screen is not a screen"), RouteScreens::className(screen));
        delete screen;
        return false;
    }
    closeDialogsOf(front);
    nav->pushViewController(controller, true);
    return true;
}

// The screens come in the order the navigation controller lists them; without a stack the list is
// empty.
QList<QWidget *> AppRouterHost::navigationStack(QWidget *front)
{
    QList<QWidget *> out;
    if (NavigationController *nav = navigationOf(front)) {
        for (ViewController *vc : nav->viewControllers())
            out.append(vc);
    }
    return out;
}

void AppRouterHost::popTo(QWidget *front, QWidget *target)
{
    auto *controller = qobject_cast<ViewController *>(target);
    if (NavigationController *nav = navigationOf(front); nav && controller)
        nav->popToViewController(controller, true);
}

void AppRouterHost::popToRoot(QWidget *front)
{
    if (NavigationController *nav = navigationOf(front))
        nav->popToRootViewController(true);
}

bool AppRouterHost::selectTab(QWidget *front, int index)
{
    // The tab bar is found from the screen in front; false tells the caller that no tab was
    // changed.
    BaseTabBarController *tabs = BaseTabBarController::of(front);
    if (!tabs)
        return false;
    closeDialogsOf(front);
    tabs->setSelectedIndex(index);
    return true;
}

void AppRouterHost::selectSegment(QWidget *screen, int index)
{
    // Paging screens take the segment index through this slot of theirs.
    if (screen && screen->metaObject()->indexOfMethod("selectSegmentIndex(int)") >= 0)
        QMetaObject::invokeMethod(screen, "selectSegmentIndex", Q_ARG(int, index));
}

void AppRouterHost::showToast(QWidget *front, const QString &text)
{
    CommonClass::showToast(front, text);
}

void AppRouterHost::showPopup(const RoutePopup &popup)
{
    std::vector<AlertActionModel> actions;
    for (const RoutePopup::Action &action : popup.actions)
        actions.push_back(AlertActionModel{
            action.title, action.type == RoutePopup::ActionType::sure ? AlertActionType::sure : AlertActionType::cancel,
            action.block});
    auto *view = new AlertActionPopupView(popup.title,
                                          popup.attributedContent.value_or(AttributedString(
                                              popup.content, AlertActionPopupView::defaultContentAttributes())),
                                          actions);
    // These fields are set before queuing, as the popup may be shown from then on.
    view->type = popup.type;
    view->controller = nullptr;
    view->config = nullptr;
    view->showInQueue();
}

void AppRouterHost::showPopupView(QWidget *popup, int type)
{
    // A widget that is no popup cannot enter the queue. It is logged by class name and then
    // deleted, in that order, because the name is read from the object.
    auto *view = qobject_cast<BasePopupView *>(popup);
    if (!view) {
        LOG(LogLevel::Warning, QStringLiteral("route popup is not a popup"), RouteScreens::className(popup));
        delete popup;
        return;
    }
    view->type = type;
    view->controller = nullptr;
    view->config = nullptr;
    view->showInQueue();
}

void AppRouterHost::openPage(OrvantelPage page)
{
    openPageWithQuery(page, QString());
}

void AppRouterHost::openPageWithQuery(OrvantelPage page, const QString &query)
{
    if (pagePresenter)
        pagePresenter(page, query);
    else
        LOG(LogLevel::Warning, QStringLiteral("embedded page not available"), OrvantelPages::caseName(page));
}

void AppRouterHost::pushLoginIfNeeded(QWidget *front)
{
    auto *vc = qobject_cast<ViewController *>(front);
    if (!vc)
        return;
    // The login is a page like any other the link opens: the dialog of the page it covers closes first.
    if (!UserSession::shared().isLoggedIn())
        closeDialogsOf(front);
    vc->pushLoginIfNeeded();
}

void AppRouterHost::setBusy(QWidget *front, bool busy)
{
    ScreenLock::setLocked(front, busy);
}

void AppRouterHost::openExternalURL(const QUrl &url)
{
    // An invalid address is dropped without a message.
    if (url.isValid())
        SystemOpener::open(url);
}
