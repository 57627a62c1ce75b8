#include "AppWiring.h"

#include "AccountsWiring.h"
#include "BonusInfoWiring.h"
#include "SessionWiring.h"
#include "class/account/manager/AccountAnalytics.h"

#include "BaseTabBarController.h"
#include "CommonClass.h"
#include "WebViewLoader.h"
#include "base/controller/BasePagingChildViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/CommonAlertActionModel.h"
#include "class/account/kyc/controller/KycScreens.h"
#include "class/account/manager/AccountManager.h"
#include "class/alert/controller/AlertScreens.h"
#include "class/alert/view/NotificationOffTipView.h"
#include "class/alert/view/QuotationWarningNoticeText.h"
#include "class/capital/controller/OfflineOrderScreens.h"
#include "class/deposit/controller/DepositScreens.h"
#include "class/home/floating/controller/FloatingWindowViewController.h"
#include "class/home/floating/manager/FloatingWindowManager.h"
#include "class/home/floating/view/FloatingWindowDeleteView.h"
#include "class/home/floating/view/FloatingWindowTransition.h"
#include "class/home/floating/view/FloatingWindowView.h"
#include "class/home/floating/view/FloatingWindowViewHost.h"
#include "class/login/UserSession.h"
#include "class/login/controller/LoginScreens.h"
#include "class/login/controller/ProfileScreens.h"
#include "class/login/controller/SignInServices.h"
#include "class/login/manager/UserManager.h"
#include "class/quotation/controller/QuotationScreens.h"
#include "class/quotation/controller/detail/QuotationDetailScreens.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/quotation/controller/setting/QuotationSettingColorViewController.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/trade/controller/TradeScreens.h"
#include "class/trade/history/controller/TradeHistoryScreens.h"
#include "class/trade/setting/controller/TradeSettingScreens.h"
#include "class/trade/setting/model/TradeSettingStore.h"
#include "class/transcation/popup/QuickTranscationPopup.h"
#include "class/transcation/popup/TranscationPopups.h"
#include "class/withdrawal/controller/WithdrawalScreens.h"
#include "network/GeneralParameters.h"
#include "network/ORVNetwork.h"
#include "network/RequestContext.h"
#include "network/socket/QuotationSocket.h"
#include "platform/AppConfig.h"
#include "platform/Bundle.h"
#include "platform/InstanceMessage.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "platform/SingleInstance.h"
#include "platform/UserDefaults.h"
#include "router/AppRouterHost.h"
#include "router/RouteActions.h"
#include "router/RouteScreens.h"
#include "router/Router.h"
#include "tool/bridge/CompactJson.h"
#include "tool/bridge/WebOriginPolicy.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/desktop/ui/DesktopEntries.h"
#include "tool/pagehost/ui/PageHostEntry.h"
#include "tool/sdk/LocalSdks.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

AppWiring::AppWiring(AppDelegate::Services services, QObject *parent)
    : QObject(parent)
{
    if (!services.journal)
        services.journal = std::make_shared<QStringList>();
    if (!services.appEvents || !services.attribution || !services.messaging || !services.chat || !services.tracking) {
        m_localSdks = std::make_unique<LocalSdks>(services.journal);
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
    if (!services.accounts) {
        m_accounts = std::make_unique<AccountsWiring>();
        services.accounts = m_accounts.get();
    }
    // The first-deposit flag the withdrawal entry asks for.
    if (!services.bonusInfo) {
        m_bonusInfo = std::make_unique<BonusInfoWiring>();
        services.bonusInfo = m_bonusInfo.get();
    }
    m_hooks.accounts = services.accounts;
    m_hooks.bonusInfo = services.bonusInfo;
    m_hooks.analytics = services.attribution;
    if (!services.routerHost) {
        auto host = std::make_unique<AppRouterHost>();
        host->pagePresenter = [](OrvantelPage page) { PageHostEntry::openPage(page); };
        services.routerHost = std::move(host);
    }
    if (!services.makeRoot)
        services.makeRoot = [] { return new BaseTabBarController; };
    m_delegate = std::make_unique<AppDelegate>(std::move(services));

    m_previousNoticeText = RouteActions::warningNoticeText();
    installScreens();
    installServices();
}

AppWiring::~AppWiring()
{
    // The floating windows outlive this window (the host is process-wide): they leave it before it goes, and join
    // the next one.
    FloatingWindowViewHost &floating = FloatingWindowViewHost::shared();
    if (floating.window() && floating.window() == window()) {
        floating.setWindow(nullptr);
        for (FloatingWindowView *view : floating.floatingWindowViews()) {
            view->hide();
            view->setParent(nullptr);
        }
        if (QWidget *zone = floating.floatingWindowDeleteView()) {
            zone->hide();
            zone->setParent(nullptr);
        }
    }
    ViewController::setLoginHooks({});
    AccountAnalytics::install({});
    SignInServices::shared() = {};
    NavigationController::setTransitionProvider({});
    QuotationScreens::install({});
    QuotationDetailScreens::install({});
    QuotationDetailScreens::setOpenAlerts({});
    NotificationOffTipView::setNotificationCheck({});
    TradeScreens::install({});
    DepositScreens::install({});
    OfflineOrderScreens::install({});
    QuickTranscationPopup::setMarketClosedHandler({});
    TradeHistoryScreens::install({});
    TradeSettingScreens::install({});
    TranscationPopups::install({});
    WithdrawalScreens::install({});
    floating.openDetail = nullptr;
    floating.topDetailSymbolCode = nullptr;
    Router::setHooks({});
    if (m_previousNoticeText)
        RouteActions::warningNoticeText() = std::move(m_previousNoticeText);
    RequestContext::shared().reset();
    RouteScreens::shared().clear();
    m_desktop.reset();
    m_delegate.reset();
    m_accounts.reset();
    m_bonusInfo.reset();
}

void AppWiring::installScreens()
{
    RouteScreens &screens = RouteScreens::shared();
    for (const auto &[name, factory] : QuotationScreens::routeScreens())
        screens.setFactory(name, factory);
    for (const auto &[name, factory] : LoginScreens::routeScreens())
        screens.setFactory(name, factory);
    for (const auto &[name, factory] : AlertScreens::routeScreens())
        screens.setFactory(name, factory);
    for (const auto &[name, factory] : KycScreens::routeScreens())
        screens.setFactory(name, factory);
    for (const auto &[name, factory] : TradeScreens::routeScreens())
        screens.setFactory(name, factory);
    for (const auto &[name, factory] : WithdrawalScreens::routeScreens())
        screens.setFactory(name, factory);
    for (const auto &[name, factory] : DepositScreens::routeScreens())
        screens.setFactory(name, factory);
    for (const auto &[name, factory] : OfflineOrderScreens::routeScreens())
        screens.setFactory(name, factory);
    installDepositHooks();
    QuotationDetailScreens::setOpenAlerts([](ViewController *from, const std::optional<QuotationSymbolModel> &symbol) {
        if (NavigationController *nav = from ? from->navigationController() : nullptr)
            nav->pushViewController(AlertScreens::makeSymbolAlerts(symbol), true);
    });
    // Notices reach the user only through the desktop's notification service.
    NotificationOffTipView::setNotificationCheck([] { return DesktopNotifier::freedesktopServiceAvailable(); });
    RouteActions::warningNoticeText() = [](const QJsonObject &alert) {
        const auto payload =
            JsonModel::fromJson<QuotationWarningNotificationModel>(alert).value_or(QuotationWarningNotificationModel{});
        return noticeAttributedText(payload);
    };
    // The MT5 password acts on the current trading account (the first of the list).
    for (const auto &[name, factory] : ProfileScreens::routeScreens([] {
             const AccountManager *accounts = AccountManager::shared();
             return accounts && !accounts->accountList().isEmpty() ? accounts->accountList().first().accountId
                                                                   : QString();
         }))
        screens.setFactory(name, factory);
    screens.setFactory(QStringLiteral("FloatingWindowViewController"),
                       [](const QVariantMap &) { return new FloatingWindowViewController; });
    screens.setFactory(QStringLiteral("WebViewController"), &WebViewLoader::makePage);
    screens.setFactory(QStringLiteral("QuotationDetailViewController"), [](const QVariantMap &fields) {
        return QuotationDetailScreens::makeDetail(fields.value(QStringLiteral("symbolCode")).toString());
    });
    // The trade bar opens the order popup, or tells when a closed market opens; voucher orders are still to come.
    const auto marketClosed = [](double nextOpenTime) {
        const QString text = marketClosedText(nextOpenTime);
        if (!text.isEmpty())
            CommonClass::showAlert(localized(QStringLiteral("Deal_ISClosed")), text,
                                   {CommonAlertActionModel{localized(QStringLiteral("Btn_IKnow"))}});
    };
    QuickTranscationPopup::setMarketClosedHandler(marketClosed);
    installTranscationPopups(marketClosed);
    QuotationDetailScreens::Hooks detailHooks;
    detailHooks.openOrder = [](const QuotationSymbolModel &symbol, CommonTranscationType type, bool voucher) {
        if (voucher)
            TranscationPopups::showVoucherOrder(symbol, type);
        else
            showQuickTranscationPopup(symbol.symbolCode, type);
    };
    detailHooks.marketClosed = marketClosed;
    QuotationDetailScreens::install(std::move(detailHooks));

    // The share card's QR code, at the screen's pixel ratio so that its modules stay sharp.
    TradeHistoryScreens::install({[](const QString &text) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return CommonClass::qrCodeImage(text, screen ? screen->devicePixelRatio() : 1.0);
    }});
    OfflineOrderScreens::install({[](const QString &text) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return CommonClass::qrCodeImage(text, screen ? screen->devicePixelRatio() : 1.0);
    }});
    TradeSettingScreens::install({[] { Router::openType(RouterType::tab, QStringLiteral("tab=trade")); },
                                  [](ViewController *from) {
                                      if (NavigationController *nav = from ? from->navigationController() : nullptr)
                                          nav->pushViewController(TradeScreens::makeGuide(), true);
                                  }});
    // The Trade tab: its history page and the order-entry popups of its rows.
    TradeScreens::Hooks tradeHooks;
    tradeHooks.makeHistoryPage = [](QWidget *parent) {
        BasePagingChildViewController *page = TradeHistoryScreens::makeHistoryPage();
        page->setParent(parent);
        return page;
    };
    tradeHooks.closePosition = [](const PositionModel &position) { TranscationPopups::showClosePosition(position); };
    tradeHooks.editPositionStops = [](const PositionModel &position) {
        TranscationPopups::showPositionStops(position);
    };
    tradeHooks.editPending = [](const PendingModel &pending) { TranscationPopups::showPendingEdit(pending); };
    tradeHooks.marketClosed = marketClosed;
    tradeHooks.openURL = [](const QString &url) { Router::openURL(url); };
    TradeScreens::install(std::move(tradeHooks));

    QuotationScreens::install(QuotationScreens::Hooks{
        [](const QString &url) { Router::openURL(url); },
        [](QWidget *screen, bool hidden) {
            if (BaseTabBarController *tabs = BaseTabBarController::of(screen))
                tabs->setTabBarHidden(hidden);
        },
        &AppWiring::rebuildRootWithColourScreen,
    });
}

void AppWiring::installDepositHooks()
{
    // Pages of neighbouring features come from their route factories; one not built yet gives nullptr (logged).
    const auto screen = [](const QString &className, const QVariantMap &fields) -> ViewController * {
        QWidget *made = RouteScreens::shared().create(className, fields);
        auto *controller = qobject_cast<ViewController *>(made);
        if (!controller)
            delete made;
        return controller;
    };
    DepositScreens::install(DepositScreens::Hooks{
        [](const QUrl &url, std::function<void(const ScriptMessage &)> onMessage,
           std::function<void()> onClose) -> ViewController * {
            QWidget *page =
                WebViewLoader::makePage({{QStringLiteral("url"), url}, {QStringLiteral("title"), QString()}});
            auto *controller = qobject_cast<ViewController *>(page);
            if (!controller) {
                delete page;
                return nullptr;
            }
            WebViewLoader::setPageHooks(page, std::move(onMessage), std::move(onClose));
            return controller;
        },
        [](const QUrl &url) {
            Router::host().openExternalURL(url);
            return true;
        },
        [](const QString &url) { Router::openURL(url); },
        screen,
        [](const QUrl &url) { return WebOriginPolicy::isAllowed(url); },
        [screen] {
            QWidget *front = Router::host().topViewController();
            if (ViewController *service = screen(QStringLiteral("ServiceListViewController"), {}))
                Router::host().push(front, service);
        },
    });
}

void AppWiring::installServices()
{
    Router::setHooks(m_hooks);

    // What the request road and the shell's managers read of the session, the identifiers and the screens.
    RequestContext &context = RequestContext::shared();
    context.setTokenProvider([]() { return UserSession::shared().token(); });
    context.setUserProvider([]() -> std::optional<RequestContext::User> {
        const auto user = UserSession::shared().user();
        if (!user)
            return std::nullopt;
        return RequestContext::User{user->id, user->name};
    });
    QPointer<AppDelegate> delegate(m_delegate.get());
    context.setIdfaProvider([delegate]() { return delegate ? delegate->idfa() : QString(); });
    context.setIdfvProvider([delegate]() { return delegate ? delegate->idfv() : QString(); });
    context.setAppsFlyerIdProvider([delegate]() { return delegate ? delegate->appsFlyerUID() : QString(); });
    context.setToastSink([](const QString &text) { CommonClass::showToast(text); });
    // The session's ends: an expiry while the app runs, a logout that takes the user off the screens.
    m_session = std::make_unique<SessionWiring>();

    // The kit's login gate: the session decides, the sign-in feature's factory makes the screen.
    ViewController::setLoginHooks(ViewController::LoginHooks{[]() { return UserSession::shared().isLoggedIn(); },
                                                             []() -> ViewController * {
                                                                 QWidget *screen = RouteScreens::shared().create(
                                                                     QStringLiteral("LoginViewController"));
                                                                 auto *login = qobject_cast<ViewController *>(screen);
                                                                 if (!login)
                                                                     delete screen;
                                                                 return login;
                                                             }});

    // A route that asked for the login goes on once the login screens have left.
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [](const Notification &) {
                                                    if (!UserSession::shared().isLoggedIn()) {
                                                        // Remitter details are not offered to the next user.
                                                        OfflineOrderScreens::userLoggedOut();
                                                        return;
                                                    }
                                                    if (std::function<void()> resume = Router::takeRouteAwaitingLogin())
                                                        AppWiring::whenNavigationSettles(std::move(resume));
                                                });

    // What the sign-in screens tell attribution and open after a sign-in.
    AttributionSdk *attribution = m_hooks.analytics;
    SignInServices &signIn = SignInServices::shared();
    signIn.setCustomerUserId = [attribution](const std::optional<QString> &userId) {
        if (attribution)
            attribution->setCustomerUserID(userId);
    };
    signIn.logEvent = [attribution](const QString &event, const QVariantMap &values) {
        if (attribution)
            attribution->logEvent(event, values);
    };
    signIn.openWebPage = [](const QString &url) {
        Router::openURL(QStringLiteral("tallyvane://qmz/app/browser?url=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(url)));
    };

    installWebBridge();

    // The withdrawal pages open the deposit page by its link; the introduction page is not built yet.
    BonusInfoHook *bonusInfo = m_hooks.bonusInfo;
    WithdrawalScreens::install(
        {[](const QString &url) { Router::openURL(url); },
         {},
         [bonusInfo]() -> std::optional<bool> { return bonusInfo ? bonusInfo->finishFirstDeposit() : std::nullopt; }});

    AttributionSdk *analytics = m_hooks.analytics;
    AccountAnalytics::install({[analytics](const QString &name, const QVariantMap &values) {
                                   if (analytics)
                                       analytics->logEvent(name, values);
                               },
                               []() -> std::optional<QString> {
                                   const auto user = UserSession::shared().user();
                                   return user ? std::optional<QString>(user->id) : std::nullopt;
                               }});
    FloatingWindowManager::shared().setServices(FloatingWindowServices::appServices(
        [analytics](const QString &name, const QVariantMap &values) {
            if (analytics)
                analytics->logEvent(name, values);
        },
        [](const QString &text) { CommonClass::showToast(text); }));
}

void AppWiring::installWebBridge()
{
    BridgeServices &s = BridgeServices::shared();
    s.token = [] { return UserSession::shared().token(); };
    s.userJson = []() -> std::optional<QString> {
        const auto user = UserSession::shared().user();
        if (!user)
            return std::nullopt;
        // The whole user as the session holds it, when the session is the user manager.
        if (&UserSession::shared() == &UserManager::shared() && UserManager::shared().userModel())
            return CompactJson::write(UserManager::shared().userModel()->toJson().toVariantMap());
        return CompactJson::write(QVariantMap{{QStringLiteral("id"), user->id},
                                              {QStringLiteral("name"), user->name},
                                              {QStringLiteral("email"), user->email},
                                              {QStringLiteral("mobile"), user->mobile}});
    };
    s.generalParameters = [] { return GeneralParameters::map().toVariantMap(); };
    s.queryString = [](const QVariantMap &map) { return ORVNetwork::queryString(map); };
    s.encryptParams = [](const QString &text) { return ORVNetwork::encryptParams(text); };
    // Pages are outside callers: the router keeps its own-code-only routes (toast, warning) from them.
    s.openURL = [](const QString &url) { Router::openURL(url, RouteOrigin::outside); };
    s.pushLoginIfNeeded = [](QWidget *from) { Router::host().pushLoginIfNeeded(from); };
    s.pushScreen = [](QWidget *screen) { return Router::host().push(Router::host().topViewController(), screen); };
    s.removeFromNavigationStack = [](QWidget *screen) {
        // Only this screen leaves, without animation; screens above it stay on top. The stack releases it.
        auto *controller = qobject_cast<ViewController *>(screen);
        if (controller && controller->navigationController())
            controller->removeFromNavigationStack();
        else if (screen)
            screen->deleteLater();
    };
    s.topViewController = [] { return CommonClass::topViewController(); };
    s.openExternalURL = [](const QUrl &url) { Router::host().openExternalURL(url); };
    s.showToast = [](QWidget *over, const QString &text) { CommonClass::showToast(over, text); };
    s.showQuickTranscationPopup = [](const QString &symbolCode, const QString &tradeType) {
        if (tradeType == QLatin1String("buy"))
            showQuickTranscationPopup(symbolCode, CommonTranscationType::buy());
        else if (tradeType == QLatin1String("sell"))
            showQuickTranscationPopup(symbolCode, CommonTranscationType::sell());
        else if (tradeType == QLatin1String("pending"))
            showQuickTranscationPopup(symbolCode, CommonTranscationType::pending(true));
    };
}

void AppWiring::showQuickTranscationPopup(const QString &symbolCode, CommonTranscationType type)
{
    if (symbolCode.isEmpty())
        return;
    QuickTranscationPopup::show(symbolCode, type, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                &QuotationSocket::shared())
        ->showInQueue();
}

void AppWiring::installTranscationPopups(std::function<void(double)> marketClosed)
{
    TranscationPopupServices services;
    services.topViewController = [] { return CommonClass::topViewController(); };
    services.showToast = [](const QString &text) { CommonClass::showToast(text); };
    // The trade settings own this preference; the popups read and write it through here.
    services.quickClose = [] { return TradeSettingStore().quickClose(); };
    services.setQuickClose = [](bool on) { TradeSettingStore().setQuickClose(on); };
    services.openTradeTab = [] { Router::openType(RouterType::tab, QStringLiteral("tab=trade")); };
    services.openSymbolDetail = [](const QString &symbolCode) {
        if (qobject_cast<QuotationDetailViewController *>(CommonClass::topViewController()))
            return;
        Router::openType(RouterType::quodetail, QStringLiteral("symbolCode=") + symbolCode);
    };
    services.marketClosed = std::move(marketClosed);
    services.socket = &QuotationSocket::shared();
    TranscationPopups::install(std::move(services));
}

void AppWiring::installFloatingWindows()
{
    // The windows float over every screen of the app window from start-up on.
    FloatingWindowViewHost &host = FloatingWindowViewHost::shared();
    host.setWindow(window());
    // A window's tap spreads its symbol's detail page out of it; the windows hide the one of the page on top.
    host.openDetail = [](FloatingWindowView *view) {
        if (!view)
            return;
        FloatingWindowViewHost::shared().setCurrentFloatingWindowView(view);
        // The host releases a page it cannot push.
        Router::host().push(Router::host().topViewController(), QuotationDetailScreens::makeDetail(view->symbolCode()));
    };
    host.topDetailSymbolCode = []() -> std::optional<QString> {
        if (auto *detail = qobject_cast<QuotationDetailViewController *>(CommonClass::topViewController()))
            return detail->symbolCode;
        return std::nullopt;
    };
    // Pushes and pops from a floating window spread out of it and shrink back into it.
    NavigationController::setTransitionProvider(
        [](bool isPop, ViewController *, ViewController *) -> NavigationController::TransitionRunner {
            std::unique_ptr<FloatingWindowTransition> transition =
                FloatingWindowViewHost::shared().animationControllerForOperation(isPop);
            if (!transition)
                return {};
            return [raw = transition.release()](NavigationTransitionContext context) {
                auto done = std::move(context.completeTransition);
                context.completeTransition = [raw, done](bool finished) {
                    if (done)
                        done(finished);
                    raw->deleteLater();
                };
                raw->animateTransition(std::move(context));
            };
        });
    FloatingWindowManager::shared().handleLoginStatusChanged();
}

bool AppWiring::launch(const std::optional<QVariantMap> &options)
{
    const bool launched = m_delegate->didFinishLaunching(options);
    for (const QString &name :
         QuotationDetailScreens::missingHooks() + TranscationPopups::missingHooks() + TradeScreens::missingHooks())
        LOG(LogLevel::Warning, QStringLiteral("hook missing: ") + name);
    for (const QString &name : DepositScreens::missingHooks())
        LOG(LogLevel::Warning, QStringLiteral("hook missing: ") + name);
    installFloatingWindows();
    return launched;
}

void AppWiring::installDesktopEntries(SingleInstance &instance, const std::optional<InstanceMessage> &launchMessage)
{
    AppDelegate *delegate = m_delegate.get();
    DesktopEntries::Hooks hooks{
        [delegate](const QString &url) { delegate->handleOpenURL(url); },
        [delegate](const QString &url) { delegate->handleUserActivity(AppDelegate::browsingWebActivity, url); },
        [delegate](const QJsonObject &userInfo) { return delegate->presentForegroundNotification(userInfo); },
        [delegate](const QJsonObject &userInfo) { delegate->handleNotificationTap(userInfo, {}); },
        [delegate]() {
            if (QWidget *window = delegate->window()) {
                window->raise();
                window->activateWindow();
            }
        }};
    m_desktop = std::make_unique<DesktopEntries>(
        std::move(hooks), DesktopNotifier::makeFreedesktop(Bundle::displayName().value_or(QStringLiteral("orvantis"))),
        window(), AppConfig::shared().webBase());
    DesktopEntries *desktop = m_desktop.get();
    delegate->setLocalNotificationDelivery([desktop](const LocalNotification &n) { desktop->deliverLocal(n); });
    desktop->listen(instance);
    if (launchMessage)
        QTimer::singleShot(0, desktop, [desktop, message = *launchMessage]() { desktop->handle(message); });
}

void AppWiring::rebuildRootWithColourScreen()
{
    QWidget *window = KeyWindow::window();
    if (!window)
        return;
    auto *tabs = new BaseTabBarController;
    tabs->setSelectedIndex(int(tabs->viewControllers().size()) - 1);
    KeyWindow::setRootViewController(tabs, window);
    auto *colors = new QuotationSettingColorViewController;
    colors->setHidesBottomBarWhenPushed(true);
    if (NavigationController *nav = tabs->selectedViewController())
        nav->pushViewController(colors, false);
    else
        delete colors;
}

void AppWiring::whenNavigationSettles(std::function<void()> then, int attempts)
{
    QTimer::singleShot(50, [then = std::move(then), attempts]() mutable {
        auto *front = qobject_cast<ViewController *>(CommonClass::topViewController());
        NavigationController *nav = front ? front->navigationController() : nullptr;
        const bool leaving = RouteScreens::isLoginOrRegister(front) || (nav && nav->isInTransition());
        if (leaving && attempts > 0) {
            whenNavigationSettles(std::move(then), attempts - 1);
            return;
        }
        then();
    });
}
