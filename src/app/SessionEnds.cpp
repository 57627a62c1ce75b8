#include "SessionEnds.h"

#include "BaseTabBarController.h"
#include "WebViewLoader.h"
#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/BasePopupView.h"
#include "base/popup/BasePopupViewGroup.h"
#include "base/view/image/ImageLoader.h"
#include "base/view/scroll/ScrollView.h"
#include "class/home/view/update/UpdatePopup.h"
#include "network/RequestContext.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "router/Router.h"
#include "tool/sdk/CustomerChatSdk.h"
#include "tool/session/UserSession.h"

#include <QPointer>
#include <QTimer>

SessionEnds::SessionEnds(CustomerChatSdk *chat, QObject *parent)
    : QObject(parent)
    , m_chat(chat)
{
    QPointer<SessionEnds> self(this);
    RequestContext::shared().setSessionExpiredSink([self](const QString &) { return self && self->sessionExpired(); });
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { loginStateChanged(); });
}

SessionEnds::~SessionEnds()
{
    RequestContext::shared().setSessionExpiredSink({});
}

bool SessionEnds::sessionExpired()
{
    if (!UserSession::shared().isLoggedIn())
        return m_expired;
    if (m_expired)
        return true;
    // The first 402 of a live session ends it, with its notice shown; the others on their way say nothing. The end
    // waits for the reply's handler: screens must not see the session go from under a completion.
    m_expired = true;
    LOG(LogLevel::Info, QStringLiteral("the session expired while the app ran"));
    QPointer<SessionEnds> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || !UserSession::shared().isLoggedIn())
            return;
        // Whoever signs in next must find nothing of this user: the screens go before the login comes over the
        // tab's root, not once the next user's information has loaded (which may never happen).
        clearScreens();
        self->m_expiring = true;
        UserSession::shared().logout();
        self->m_expiring = false;
        Router::passLoginGate();
    });
    return false;
}

void SessionEnds::loginStateChanged()
{
    if (UserSession::shared().isLoggedIn()) {
        m_expired = false;
        // After the screens' own handlers of the login have rebuilt what they show.
        QTimer::singleShot(0, this, [] { scrollTabRootsToTop(); });
        return;
    }
    forgetUserData();
    if (m_expiring)
        return;
    // After the logout's own notifications: the screens that posted it may still be on their way out.
    QTimer::singleShot(0, this, [] { clearScreens(); });
}

void SessionEnds::forgetUserData()
{
    WebViewLoader::clearBrowsingData();
    ImageLoader::shared().clear();
    if (m_chat)
        m_chat->clearSession();
}

void SessionEnds::closePopups()
{
    // The waiting ones first: hiding the shown one would bring the next one up, over the next user's login.
    BasePopupViewGroup &queue = BasePopupViewGroup::shared();
    queue.dropWaiting(&UpdatePopup::isForced);
    for (BasePopupView *popup : queue.views()) {
        if (!UpdatePopup::isForced(popup))
            popup->hide();
    }
}

void SessionEnds::clearScreens()
{
    closePopups();
    auto *tabs = qobject_cast<BaseTabBarController *>(KeyWindow::rootViewController());
    if (!tabs)
        return;
    if (tabs->presentedViewController() && !UpdatePopup::presentsForced(tabs))
        tabs->dismiss(false);
    for (NavigationController *stack : tabs->viewControllers()) {
        for (ViewController *screen : stack->viewControllers()) {
            if (screen->presentedViewController() && !UpdatePopup::presentsForced(screen))
                screen->dismiss(false);
        }
        if (stack->viewControllers().size() > 1)
            stack->popToRootViewController(false);
    }
    scrollTabRootsToTop();
}

void SessionEnds::scrollTabRootsToTop()
{
    auto *tabs = qobject_cast<BaseTabBarController *>(KeyWindow::rootViewController());
    if (!tabs)
        return;
    for (NavigationController *stack : tabs->viewControllers()) {
        if (stack->viewControllers().empty())
            continue;
        for (ScrollView *scroll : stack->viewControllers().front()->findChildren<ScrollView *>())
            scroll->setContentOffset(QPointF(scroll->contentOffset().x(), scroll->minOffsetY()));
    }
}
