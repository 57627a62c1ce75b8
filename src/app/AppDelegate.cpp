/*
 * Runs the application's life from launch to activation, and takes in pushes, links and chat
 * callbacks. didFinishLaunching() goes through the launch in a fixed order, writing step names
 * into the journal: router host and shared managers first, then the first requests, the socket,
 * accounts and SDKs, and last the window. Activation changes arrive through
 * applicationStateChanged(), which decides whether the app is returning to the foreground before
 * it runs the become-active steps. Services that were not handed in are filled by the constructor
 * or by fallbacks during launch. Callbacks that may come late hold a guarded pointer to the
 * delegate.
 */
#include "AppDelegate.h"

#include "BaseTabBarController.h"
#include "CommonClass.h"
#include "base/controller/KeyWindow.h"
#include "class/quotation/manager/QuotationSettingManager.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "network/socket/WebSockset.h"
#include "platform/AppConfig.h"
#include "platform/Bundle.h"
#include "platform/FirstFrameGate.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "platform/ScreenSaverInhibitor.h"
#include "platform/ui/DesktopDevice.h"
#include "router/AppRouterHost.h"
#include "router/Router.h"
#include "tool/config/CommonSwitchManager.h"
#include "tool/config/FrontConfigModel.h"
#include "tool/config/IdleTimerFlag.h"
#include "tool/config/RunInfo.h"
#include "tool/config/ScreenAwakeHold.h"
#include "tool/config/ScreenBrightManager.h"
#include "tool/sdk/LocalSdks.h"
#include "tool/session/UserSession.h"
#include "tool/shell/Reachability.h"
#include "tool/shell/ShellApi.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {
// Returns the static pointer by reference, so the constructor and destructor can write to it as
// well as read it.
AppDelegate *&sharedDelegate()
{
    static AppDelegate *delegate = nullptr;
    return delegate;
}
} // namespace

AppDelegate::AppDelegate()
    : AppDelegate(Services{}, nullptr)
{}

// m_services is declared before m_journal, so the journal can be taken from the services already
// moved in. A caller that passes its own list keeps a share of it and can watch the steps being
// recorded.
AppDelegate::AppDelegate(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_journal(m_services.journal ? m_services.journal : std::make_shared<QStringList>())
    , m_push([](const QString &url) { Router::openURL(url); },
             [this](const LocalNotification &notification) { deliverLocal(notification); })
{
    // One LocalSdks object fills whichever slots are empty, and it is built only if at least one
    // is. Afterwards the five SDK pointers are non-null, and the rest of the class uses them
    // without checking. The pointers handed in are not owned and must outlive the delegate.
    if (!m_services.appEvents || !m_services.attribution || !m_services.messaging || !m_services.chat ||
        !m_services.tracking) {
        m_localSdks = std::make_unique<LocalSdks>(m_journal);
        if (!m_services.appEvents)
            m_services.appEvents = m_localSdks.get();
        if (!m_services.attribution)
            m_services.attribution = m_localSdks.get();
        if (!m_services.messaging)
            m_services.messaging = m_localSdks.get();
        if (!m_services.chat)
            m_services.chat = m_localSdks.get();
        if (!m_services.tracking)
            m_services.tracking = m_localSdks.get();
    }
    sharedDelegate() = this;
}

AppDelegate::~AppDelegate()
{
    // A delegate created later has taken over the shared slot, and destroying an older one must
    // not empty it.
    if (sharedDelegate() == this)
        sharedDelegate() = nullptr;
}

AppDelegate *AppDelegate::shared()
{
    return sharedDelegate();
}

void AppDelegate::step(const QString &name)
{
    m_journal->append(name);
}

void AppDelegate::missingHook(const QString &name)
{
    // Nobody owns this step yet: it did not run, so the journal does not list it.
    LOG(LogLevel::Warning, QStringLiteral("hook missing: ") + name);
}

bool AppDelegate::didFinishLaunching(const std::optional<QVariantMap> &options)
{
    // The launch's requests and connections (its own steps below and the first screens') wait for the window's
    // first frame: nothing of the network runs before it. The fallback opens the gate should no window show.
    if (m_services.showWindow)
        FirstFrameGate::close();
    m_services.appEvents->didFinishLaunching(options);

    CommonClass::setToastTapToDismiss(false);
    step(QStringLiteral("toast.tapToDismiss=false"));

    // The host is set before the router is first touched here and before anything in the launch
    // can open a route. Moving it out leaves m_services.routerHost empty, as the router now owns
    // it.
    Router::setHost(m_services.routerHost ? std::move(m_services.routerHost) : std::make_unique<AppRouterHost>());
    Router::shared();
    step(QStringLiteral("Router.shared"));
    FrontConfigModel::list();
    step(QStringLiteral("FrontConfigModel.list"));
    QuotationSettingManager::shared();
    step(QStringLiteral("QuotationSettingManager.shared"));
    CommonSwitchManager::shared();
    step(QStringLiteral("CommonSwitchManager.shared"));
    // The bonus and accounts hooks are optional. A missing one is logged as a warning and leaves
    // no entry in the journal, so the journal shows only what ran.
    if (m_services.bonusInfo) {
        m_services.bonusInfo->touch();
        step(QStringLiteral("BonusInfoManager.shared"));
    } else {
        missingHook(QStringLiteral("BonusInfoManager"));
    }
    RunInfo &runInfo = RunInfo::shared();
    step(QStringLiteral("RunInfo.shared"));

    runInfo.requestRegion();
    step(QStringLiteral("RunInfo.requestRegion"));
    runInfo.requestServiceList();
    step(QStringLiteral("RunInfo.requestServiceList"));

    CommonClass::logStart();
    step(QStringLiteral("CommonClass.logStart"));

    // No on-screen keyboard here: the keyboard-avoidance step has nothing to configure.
    step(QStringLiteral("keyboardAvoidance"));

    UserSession::shared().refreshToken();
    step(QStringLiteral("UserManager.refreshToken"));

    QuotationSocket::shared().startMarketConnection(AppConfig::shared().webSocketBase());
    step(QStringLiteral("QuotationSocket.marketConnection"));

    if (m_services.accounts) {
        m_services.accounts->start();
        step(QStringLiteral("AccountManager.start"));
        // The accounts hook is not owned and may call back after this delegate is gone.
        QPointer<AppDelegate> self(this);
        m_services.accounts->addListener([self]() {
            if (self)
                self->handleAccountsChanged();
        });
        step(QStringLiteral("AccountManager.addListener"));
    } else {
        missingHook(QStringLiteral("AccountManager"));
    }

    m_services.chat->setLicenseId(
        AppConfig::shared().value(QStringLiteral("sdk/chatLicenseId"), QStringLiteral("00000000")).toString());
    m_services.chat->setChatDelegate(true);

    setupAttribution();

    m_services.messaging->configure();
    m_services.messaging->setMessagingDelegate(true);
    // Only whether a token came is logged, not the token itself.
    m_services.messaging->fetchToken([](const std::optional<QString> &token, const QString &error) {
        LOG(LogLevel::Debug, QStringLiteral("messaging token"), token.has_value(), error);
    });
    m_services.messaging->setAutoInitEnabled(true);

    m_services.messaging->setNotificationCenterDelegate(true);
    m_services.messaging->requestNotificationAuthorization(7, [](bool) {});
    m_services.messaging->registerForRemoteNotifications();

    ShellApi::shared().send(ShellRequest{ShellOperation::startApp, {}}, [](const ShellReply &) {});
    step(QStringLiteral("startApp"));

    // The window object is made even when showWindow is off, so window() and its root controller
    // are there for a caller that never displays it.
    m_window = std::make_unique<AppWindow>();
    DesktopDevice::install(m_window.get(), Palette::rgb(0x000000));
    m_window->setRootViewController(m_services.makeRoot ? m_services.makeRoot() : new BaseTabBarController());
    if (m_services.showWindow)
        m_window->makeKeyAndVisible();
    step(QStringLiteral("window"));
    startReachabilityAfterFirstFrame();

    if (!m_services.screenSaver)
        m_services.screenSaver =
            ScreenSaverInhibitor::makeFreedesktop(Bundle::displayName().value_or(QStringLiteral("orvantis")));
    // The hold takes ownership of the screen saver, so m_services.screenSaver is empty from here
    // on.
    m_screenAwake = std::make_unique<ScreenAwakeHold>(IdleTimerFlag::shared(), std::move(m_services.screenSaver));
    // Under a plain QCoreApplication the cast gives null and no activation changes are delivered.
    // applicationStateChanged() can then still be called directly.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, &AppDelegate::applicationStateChanged);
    }
    return true;
}

// The network-information plugin costs a good share of start-up time and memory, and until it answers the
// channels take the network as reachable: it loads once the first frame is on screen, after the launch's requests.
void AppDelegate::startReachabilityAfterFirstFrame()
{
    // A hidden window will not draw a first frame, so there is nothing to wait for and only the
    // callback below is registered.
    if (m_window && m_window->isVisible())
        KeyWindow::waitForFirstFrame(m_window->windowHandle());
    QPointer<AppDelegate> self(this);
    KeyWindow::afterFirstFrame(this, [self] {
        if (self)
            self->startReachability();
    });
}

void AppDelegate::startReachability()
{
    // Keeps the monitor from being created and started twice. The flag is set before the start is
    // tried, so a failed start is not repeated either.
    if (m_reachabilityStarted)
        return;
    m_reachabilityStarted = true;
    if (!m_services.reachability)
        m_services.reachability = Reachability::makeSystem();
    // The journal gets one of the two entries, depending on whether a monitor exists and its start
    // succeeded.
    if (m_services.reachability && m_services.reachability->start(&CommonClass::postReachabilityChanged))
        step(QStringLiteral("reachability.start"));
    else
        step(QStringLiteral("reachability.unavailable"));
}

// Two flags tell a return from a first activation. Take the states active, inactive, active: the
// first sets m_hasBeenActive and runs only the become-active steps; the second copies that flag
// into m_wasInactive; the third sees it, announces the foreground, clears it and then runs the
// become-active steps. An inactive state before any activation copies false, so the first
// activation is still not taken for a return.
void AppDelegate::applicationStateChanged(Qt::ApplicationState state)
{
    // The awake hold follows each change, including deactivation, so this stands before the early
    // return below.
    if (m_screenAwake)
        m_screenAwake->setActive(state == Qt::ApplicationActive);
    if (state != Qt::ApplicationActive) {
        m_wasInactive = m_hasBeenActive;
        return;
    }
    m_hasBeenActive = true;
    // Coming back after a deactivation is entering the foreground again; the first activation is not.
    if (m_wasInactive) {
        m_wasInactive = false;
        applicationWillEnterForeground();
    }
    applicationDidBecomeActive();
}

void AppDelegate::applicationWillEnterForeground()
{
    step(QStringLiteral("willEnterForeground"));
    NotificationCenter::shared().post(QStringLiteral("applicationWillEnterForegroundNotification"));
}

// Gives the attribution SDK its keys, delegate and customer id but does not start it. That is left
// to applicationDidBecomeActive(), so the SDK is configured by the time it runs.
void AppDelegate::setupAttribution()
{
    AttributionSdk *sdk = m_services.attribution;
    const AppConfig &config = AppConfig::shared();
    sdk->setDeveloperKey(
        config.value(QStringLiteral("sdk/attributionDevKey"), QStringLiteral("LocalAttributionDevKey")).toString());
    sdk->setAppId(config.value(QStringLiteral("sdk/appStoreId"), QStringLiteral("0000000000")).toString());
    sdk->setAttributionDelegate(true);
    sdk->setDebug(true);
    const auto user = UserSession::shared().user();
    // With nobody logged in the id is passed as no value. handleAccountsChanged() sets it again
    // when the account list changes.
    sdk->setCustomerUserID(user ? std::optional<QString>(user->id) : std::nullopt);
    sdk->waitForTrackingAuthorization(60);
    requestTrackingAuthorization();
    m_appsFlyerUID = sdk->deviceId();
}

void AppDelegate::applicationDidBecomeActive()
{
    step(QStringLiteral("becomeActive"));
    // Applies the always-on setting again on each activation, but only if the user has it on;
    // otherwise the screen is left alone.
    if (ScreenBrightManager::isAlwaysOn())
        ScreenBrightManager::shared().setAlwaysOn(true);
    // The wait and the authorization request come before start(), so the SDK is told to wait for
    // the answer before it begins.
    m_services.attribution->waitForTrackingAuthorization(60);
    requestTrackingAuthorization();
    m_services.attribution->start();
    // The realtime channels reconnect at once when the app comes back.
    NotificationCenter::shared().post(WebSockset::didBecomeActiveNotification);
}

// Runs at launch and again on each activation. The vendor identifier is read at once, while the
// advertising identifier is read only after the platform has answered.
void AppDelegate::requestTrackingAuthorization()
{
    m_idfv = m_services.tracking->vendorIdentifier();
    QPointer<AppDelegate> self(this);
    m_services.tracking->requestTrackingAuthorization([self](int) {
        // The platform may answer on another thread: the result is applied on the main thread, and only while
        // the delegate (and the SDKs it was given) still exists.
        if (self)
            QTimer::singleShot(0, self.data(), [self]() { self->handleTrackingAuthorization(); });
    });
}

void AppDelegate::handleTrackingAuthorization()
{
    // The identifier is stored before the notification goes out, so an observer that reads idfa()
    // in response gets the new value.
    m_idfa = m_services.tracking->advertisingIdentifier();
    NotificationCenter::shared().post(CommonNotificationType::idfaChanged);
    m_services.appEvents->setAdvertiserIDCollectionEnabled(true);
}

// Keeps two outside parties in step with the account list: attribution gets the current user, and
// the quotation socket the group of the first account. Without accounts the group is an empty
// string.
void AppDelegate::handleAccountsChanged()
{
    const auto user = UserSession::shared().user();
    m_services.attribution->setCustomerUserID(user ? std::optional<QString>(user->id) : std::nullopt);
    QuotationSocket::shared().setGroupId(m_services.accounts ? m_services.accounts->firstAccountGroupId() : QString());
}

void AppDelegate::didRegisterForRemoteNotifications(const QByteArray &deviceToken)
{
    m_services.messaging->setAPNSToken(deviceToken);
}

void AppDelegate::reportPushToken(const std::optional<QString> &token)
{
    PushHandler::reportPushToken(token);
}

// The payload is ignored and the result is 0 whatever it holds. Notices are shown through
// presentForegroundNotification() instead.
int AppDelegate::didReceiveRemoteNotification(const QJsonObject &)
{
    return 0;
}

int AppDelegate::presentForegroundNotification(const QJsonObject &userInfo)
{
    return m_push.presentForegroundNotification(userInfo);
}

void AppDelegate::handleNotificationTap(const QJsonObject &userInfo, const std::function<void()> &completion)
{
    m_push.handleNotificationTap(userInfo, completion);
}

// Hands the notification to the messaging service, then shows it in the running app. One without
// userInfo stops after the scheduling, as there is no payload to present.
void AppDelegate::deliverLocal(const LocalNotification &notification)
{
    m_services.messaging->schedule(notification);
    // Delivered at once, in the foreground: it comes back through the presentation entry.
    if (!notification.userInfo)
        return;
    QPointer<AppDelegate> self(this);
    // Waiting for the next turn of the event loop lets the push handler that asked for the notice
    // finish first. The notification is captured by value because the caller's reference may be
    // gone by then. A delivery function, if set, replaces the foreground presentation.
    QTimer::singleShot(0, this, [self, notification]() {
        if (self && self->m_localDelivery)
            self->m_localDelivery(notification);
        else if (self)
            self->presentForegroundNotification(*notification.userInfo);
    });
}

// Only links with the app's own scheme are routed, marked as coming from outside. The attribution
// and event SDKs get the link whatever its scheme, and the result is always true.
bool AppDelegate::handleOpenURL(const QString &url, const QVariantMap &options)
{
    if (url.startsWith(QLatin1String("tallyvane://")))
        Router::openURL(url, RouteOrigin::outside);
    m_services.attribution->handleOpenURL(url, options);
    const QVariant source = options.value(QStringLiteral("sourceApplication"));
    const QVariant annotation = options.value(QStringLiteral("annotation"));
    // The source application is passed on only if it really is a string; a missing entry or
    // another type becomes no value. The annotation may be of any type as long as it is present.
    m_services.appEvents->openURL(
        url, source.typeId() == QMetaType::QString ? std::optional<QString>(source.toString()) : std::nullopt,
        annotation.isValid() ? std::optional<QVariant>(annotation) : std::nullopt);
    return true;
}

bool AppDelegate::handleUserActivity(const QString &activityType, const QString &webPageURL)
{
    m_services.attribution->continueUserActivity(activityType, webPageURL);
    // A browsing activity without an address opens nothing, though the attribution SDK has already
    // been told of it.
    if (activityType == browsingWebActivity && !webPageURL.isEmpty())
        Router::openURL(webPageURL, RouteOrigin::outside);
    return true;
}

void AppDelegate::handleChatMessage(const QString &text)
{
    LOG(LogLevel::Info, QStringLiteral("收到客服消息, 内容为:"));
    // The message text may hold personal data: its size only.
    LOG(LogLevel::Info, text.size());
    // The message itself is not kept here; its arrival only prompts the session to refresh its
    // unread counts.
    UserSession::shared().refreshUnreadCounts();
}

// Links tapped in the chat are treated like links from other applications, not like the app's own
// routes.
void AppDelegate::handleChatURL(const QString &url)
{
    Router::openURL(url, RouteOrigin::outside);
}
