#include "AppRouterHost.h"

#include "RouteScreens.h"
#include "app/BaseTabBarController.h"
#include "app/CommonClass.h"
#include "app/TabNavigationStack.h"
#include "class/login/UserSession.h"
#include "platform/Logging.h"

#include <QDesktopServices>

QWidget *AppRouterHost::topViewController()
{
    return CommonClass::topViewController();
}

bool AppRouterHost::push(QWidget *front, QWidget *screen)
{
    TabNavigationStack *stack = TabNavigationStack::of(front);
    if (!stack || !screen) {
        delete screen;
        return false;
    }
    stack->push(screen);
    return true;
}

QList<QWidget *> AppRouterHost::navigationStack(QWidget *front)
{
    TabNavigationStack *stack = TabNavigationStack::of(front);
    return stack ? stack->viewControllers() : QList<QWidget *>();
}

void AppRouterHost::popTo(QWidget *front, QWidget *target)
{
    if (TabNavigationStack *stack = TabNavigationStack::of(front))
        stack->popTo(target);
}

void AppRouterHost::popToRoot(QWidget *front)
{
    if (TabNavigationStack *stack = TabNavigationStack::of(front))
        stack->popToRoot();
}

bool AppRouterHost::selectTab(QWidget *front, int index)
{
    BaseTabBarController *tabs = BaseTabBarController::of(front);
    if (!tabs)
        return false;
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
    if (popupPresenter)
        popupPresenter(popup);
    else
        LOG(LogLevel::Warning, QStringLiteral("popup not available"), popup.actions.size());
}

void AppRouterHost::showPopupView(QWidget *popup, int type)
{
    if (popupViewPresenter) {
        popupViewPresenter(popup, type);
        return;
    }
    LOG(LogLevel::Warning, QStringLiteral("popup view not available"), RouteScreens::className(popup));
    delete popup;
}

void AppRouterHost::openPage(OrvantelPage page)
{
    if (pagePresenter)
        pagePresenter(page);
    else
        LOG(LogLevel::Warning, QStringLiteral("embedded page not available"), orvantelPageName(page));
}

void AppRouterHost::pushLoginIfNeeded(QWidget *front)
{
    if (!front || UserSession::shared().isLoggedIn())
        return;
    QWidget *login = RouteScreens::shared().create(QStringLiteral("LoginViewController"));
    if (!login)
        return;
    RouteScreens::setFromVc(login, RouteScreens::isLoginOrRegister(front) ? RouteScreens::fromVc(front) : front);
    push(front, login);
}

void AppRouterHost::setBusy(QWidget *front, bool busy)
{
    if (front)
        front->setAttribute(Qt::WA_TransparentForMouseEvents, busy);
}

void AppRouterHost::openExternalURL(const QUrl &url)
{
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
