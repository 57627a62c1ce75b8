/*
 * Builds the app's object graph, then launches it and takes it down. The constructor fills the
 * empty services, copies the ones the shell needs into m_hooks, hands the rest to the delegate,
 * and then registers screens before services. launch() comes next and installDesktopEntries()
 * after it, both working on that delegate. The areas keep what they are given in static state, so
 * the destructor first empties those registrations and only then frees the objects they point to.
 */
#include "AppWiring.h"

#include "AccountsWiring.h"
#include "AlertWiring.h"
#include "BaseTabBarController.h"
#include "CapitalWiring.h"
#include "CommunityWiring.h"
#include "DesktopWiring.h"
#include "FloatingWindowWiring.h"
#include "FollowWiring.h"
#include "HomeWiring.h"
#include "InviteWiring.h"
#include "LiveWiring.h"
#include "QuotationWiring.h"
#include "RewardWiring.h"
#include "SessionEnds.h"
#include "SessionWiring.h"
#include "TaskWiring.h"
#include "TradeWiring.h"
#include "TranscationWiring.h"
#include "UserCentreWiring.h"
#include "WebWiring.h"
#include "base/view/image/ImageLoader.h"
#include "class/login/manager/UserManager.h"
#include "network/socket/QuotationSocket.h"
#include "platform/AppConfig.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "router/AppRouterHost.h"
#include "router/RouteActions.h"
#include "router/RouteScreens.h"
#include "router/Router.h"
#include "tool/chat/view/CustomerChatViewController.h"
#include "tool/desktop/ui/DesktopEntries.h"
#include "tool/pagehost/ui/PageHostEntry.h"
#include "tool/sdk/LocalSdks.h"
#include "tool/session/UserSession.h"

#include <QStandardPaths>

AppWiring::AppWiring(AppDelegate::Services services, QObject *parent)
    : QObject(parent)
{
    // The tools read the session through its interface; the login feature's user manager is the session.
    UserSession::install([]() -> UserSession & { return UserManager::shared(); });
    // The journal is created before the local SDKs because they share it with the delegate's
    // services.
    if (!services.journal)
        services.journal = std::make_shared<QStringList>();
    // One LocalSdks object stands in for whichever of the five are empty, and those passed in are
    // kept. With only chat missing, it is built and serves chat alone; with none missing, it is
    // not built at all.
    if (!services.appEvents || !services.attribution || !services.messaging || !services.chat || !services.tracking) {
        m_localSdks = std::make_unique<LocalSdks>(services.journal);
        m_localSdks->setChatWindow(&CustomerChatViewController::present);
        if (!services.appEvents)
            services.appEvents = m_localSdks.get();
        if (!services.attribution)
            services.attribution = m_localSdks.get();
        if (!services.messaging)
            services.messaging = m_localSdks.get();
        if (!services.chat)
            services.chat = m_localSdks.get();
        if (!services.tracking)
            services.tracking = m_localSdks.get();
    }
    // Only a default made here is owned by this object. Services passed in by pointer stay the
    // caller's and must outlive it.
    if (!services.accounts) {
        m_accounts = std::make_unique<AccountsWiring>();
        services.accounts = m_accounts.get();
    }
    // The welcome-bonus figures (the withdrawal entry's first-deposit flag).
    if (!services.bonusInfo) {
        m_bonusInfo = std::make_unique<RewardWiring>();
        services.bonusInfo = m_bonusInfo.get();
    }
    // The pointers are copied now because services is moved into the delegate below and must not
    // be read after that.
    m_hooks.accounts = services.accounts;
    m_hooks.bonusInfo = services.bonusInfo;
    m_hooks.analytics = services.attribution;
    m_hooks.chat = services.chat;
    if (!services.routerHost) {
        auto host = std::make_unique<AppRouterHost>();
        host->pagePresenter = [](OrvantelPage page, const QString &query) { PageHostEntry::openPage(page, query); };
        services.routerHost = std::move(host);
    }
    // Kept as a function, not run here: the tab bar controller builds its first tab in its
    // constructor, and before installScreens() the route factories are not registered, so that tab
    // would be a placeholder.
    if (!services.makeRoot)
        services.makeRoot = [] { return new BaseTabBarController; };
    m_delegate = std::make_unique<AppDelegate>(std::move(services));

    // Pictures by address: bytes under the cache folder, capped by the "images/diskCacheMB" setting.
    m_images = std::make_unique<ImageLoader>(ImageLoader::Options{
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images"),
        AppConfig::shared().value(QStringLiteral("images/diskCacheMB"), 100).toLongLong() * 1024 * 1024});
    ImageLoader::setShared(m_images.get());

    // Taken before the installs below so that the destructor can put it back.
    m_previousNoticeText = RouteActions::warningNoticeText();
    installScreens();
    installServices();
}

AppWiring::~AppWiring()
{
    // Needs the window, which is reached through the delegate, so it runs before m_delegate is
    // reset.
    FloatingWindowWiring::detach(window());
    SessionWiring::uninstall();
    AccountsWiring::uninstall();
    TranscationWiring::uninstall();
    QuotationWiring::uninstall();
    AlertWiring::uninstall();
    TradeWiring::uninstall();
    CapitalWiring::uninstall();
    FloatingWindowWiring::uninstall();
    RewardWiring::uninstall();
    UserCentreWiring::uninstall();
    FollowWiring::uninstall();
    TaskWiring::uninstall();
    LiveWiring::uninstall();
    InviteWiring::uninstall();
    HomeWiring::uninstall();
    CommunityWiring::uninstall();
    // m_hooks holds plain pointers, among them those to m_accounts and m_bonusInfo. The router's
    // copy is emptied before they are freed.
    Router::setHooks({});
    if (m_previousNoticeText)
        RouteActions::warningNoticeText() = std::move(m_previousNoticeText);
    RouteScreens::shared().clear();
    // The desktop entries were installed on the delegate, so they go first.
    m_desktop.reset();
    m_delegate.reset();
    // The market connection the launch opened ends with the app, while an event loop can still take its client;
    // left to the channel's static end it would close after the application and leak the client.
    QuotationSocket::shared().setWebSocket(nullptr);
    // These two were handed to the delegate as plain pointers and so are freed after it.
    m_accounts.reset();
    m_bonusInfo.reset();
}

void AppWiring::installScreens()
{
    RouteScreens &screens = RouteScreens::shared();
    SessionWiring::installScreens(screens);
    AccountsWiring::installScreens(screens);
    WebWiring::installScreens(screens);
    TranscationWiring::installScreens();
    QuotationWiring::installScreens(screens);
    AlertWiring::installScreens(screens);
    TradeWiring::installScreens(screens);
    CapitalWiring::installScreens(screens);
    FloatingWindowWiring::installScreens(screens);
    RewardWiring::installScreens(screens);
    UserCentreWiring::installScreens(screens);
    FollowWiring::installScreens(screens);
    TaskWiring::installScreens(screens);
    LiveWiring::installScreens(screens);
    InviteWiring::installScreens(screens);
    HomeWiring::installScreens(screens);
    CommunityWiring::installScreens(screens);
}

// Runs once the delegate exists and m_hooks is filled, since both are passed on from here. That is
// why it is a member while installScreens() is static.
void AppWiring::installServices()
{
    Router::setHooks(m_hooks);
    SessionWiring::installServices(*m_delegate, m_hooks.analytics);
    // The session's ends: an expiry while the app runs, a logout that takes the user off the screens.
    m_sessionEnds = std::make_unique<SessionEnds>(m_hooks.chat);
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [](const Notification &) {
                                                    // The notification is sent for logins too; the check
                                                    // lets only the change to logged out drop data. The
                                                    // observer is tied to this object.
                                                    if (!UserSession::shared().isLoggedIn())
                                                        userLoggedOut();
                                                });
    AccountsWiring::installServices(m_hooks.analytics);
    WebWiring::installBridge();
    CapitalWiring::installServices(m_hooks.bonusInfo);
    FloatingWindowWiring::installServices(m_hooks.analytics);
    RewardWiring::installServices();
    UserCentreWiring::installServices(m_hooks.bonusInfo, m_hooks.chat);
    TaskWiring::installServices();
    InviteWiring::installServices();
    HomeWiring::installServices();
}

void AppWiring::userLoggedOut()
{
    // The areas whose features drop their user's data themselves say so in their wiring files.
    RewardWiring::userLoggedOut();
    CapitalWiring::userLoggedOut();
}

bool AppWiring::launch(const std::optional<QVariantMap> &options)
{
    // The hook check follows the launch and only logs: a missing hook gives one warning by name
    // and leaves the returned result as the delegate reported it.
    const bool launched = m_delegate->didFinishLaunching(options);
    for (const QString &name :
         QuotationWiring::missingHooks() + TranscationWiring::missingHooks() + TradeWiring::missingHooks() +
             CapitalWiring::missingHooks() + RewardWiring::missingHooks() + UserCentreWiring::missingHooks() +
             TaskWiring::missingHooks() + InviteWiring::missingHooks() + HomeWiring::missingHooks())
        LOG(LogLevel::Warning, QStringLiteral("hook missing: ") + name);
    // The window is asked of the delegate only after its launch has run.
    FloatingWindowWiring::attach(window());
    return launched;
}

void AppWiring::installDesktopEntries(SingleInstance &instance, const std::optional<InstanceMessage> &launchMessage)
{
    // The result is owned here, so the entries live until the destructor or a second call replaces
    // them.
    m_desktop = DesktopWiring::install(*m_delegate, instance, launchMessage);
}
