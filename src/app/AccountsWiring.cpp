/*
 * Builds the account manager over the app's user session and plugs it into the parts of the app
 * that ask about accounts. The constructor makes the manager the shared one, gives it the order
 * popups, subscribes it to the market socket and hands the request context and the bridges
 * callbacks that read its account list. Those callbacks hold a plain pointer to the manager, so
 * the destructor replaces them before the members go. start() and addListener() pass straight to
 * the manager, and the two getters read its current state. The KYC screens and account analytics
 * are installed through static functions that need no instance.
 */
#include "AccountsWiring.h"

#include "CommonClass.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "class/account/kyc/controller/KycScreens.h"
#include "class/account/manager/AccountAnalytics.h"
#include "class/transcation/popup/TranscationPopups.h"
#include "network/RequestContext.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "router/RouteScreens.h"
#include "router/Router.h"
#include "router/RouterHost.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/sdk/AttributionSdk.h"
#include "tool/session/UserSession.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// The session as the user manager holds it.
class SharedUserSession : public AccountSession
{
public:
    bool isLoggedIn() const override { return UserSession::shared().isLoggedIn(); }
    // An empty string stands for "nobody is logged in". The user is read anew on each call, so a
    // change of login shows without telling the manager's session object.
    QString userId() const override
    {
        const auto user = UserSession::shared().user();
        return user ? user->id : QString();
    }
};

// Orders hand their controller over as a plain QObject. One that is not a widget, or is null,
// falls back to the screen in front, so the login page still has something to be pushed from.
QWidget *screenOf(QObject *controller)
{
    if (auto *widget = qobject_cast<QWidget *>(controller))
        return widget;
    return CommonClass::topViewController();
}

// An account-list listener owned by the object that listens.
class AccountListEntry : public QObject
{
public:
    AccountListEntry(QObject *owner, std::function<void()> changed)
        : QObject(owner)
        , listener(std::move(changed))
    {}
    AccountListListener listener;
};

} // namespace

// The session is made before the manager because the manager is constructed with a reference to
// it. The member order in the class guarantees this, and also that the manager is destroyed before
// the session.
AccountsWiring::AccountsWiring(QObject *parent)
    : QObject(parent)
    , m_session(std::make_unique<SharedUserSession>())
    , m_manager(std::make_unique<AccountManager>(AccountApi::network(), *m_session))
{
    AccountManager::setShared(m_manager.get());
    m_manager->setOrderUi(orderUi());
    m_manager->listenToMarket(QuotationSocket::shared());

    AccountManager *manager = m_manager.get();
    // The first account is looked up at the time of each call, not captured here, so a reloaded
    // list is picked up. An empty list gives an empty id.
    RequestContext::shared().setFirstAccountIdProvider(
        [manager] { return manager->accountList().isEmpty() ? QString() : manager->accountList().first().accountId; });

    BridgeServices &bridge = BridgeServices::shared();
    bridge.firstAccount = [manager]() -> std::optional<BridgeAccount> {
        if (manager->accountList().isEmpty())
            return std::nullopt;
        const AccountModel &a = manager->accountList().first();
        return BridgeAccount{a.accountId, a.accountType, a.underReview};
    };
    // The bridge services are a singleton and can still hold this callback when the wiring is
    // gone, hence the guarded pointer.
    QPointer<AccountsWiring> self(this);
    bridge.addAccountListListener = [self](QObject *listener, std::function<void()> changed) {
        if (!self || !listener)
            return;
        // The entry is a child of the listening page and goes with it; the manager then skips and drops it.
        auto *entry = new AccountListEntry(listener, std::move(changed));
        self->m_manager->addListener(&entry->listener);
    };
}

AccountsWiring::~AccountsWiring()
{
    // The shared pointer is cleared only while it still names this manager, so a manager
    // registered later by someone else stays in place.
    if (AccountManager::shared() == m_manager.get())
        AccountManager::setShared(nullptr);
    RequestContext::shared().setFirstAccountIdProvider({});
    BridgeServices &bridge = BridgeServices::shared();
    bridge.firstAccount = []() -> std::optional<BridgeAccount> { return std::nullopt; };
    bridge.addAccountListListener = [](QObject *, std::function<void()>) {};
}

void AccountsWiring::start()
{
    m_manager->start();
}

void AccountsWiring::addListener(std::function<void()> accountListNotice)
{
    // The listener object is owned here and the manager gets only its address, so it has to stay
    // in m_notices for the notices to keep coming. The heap allocation keeps that address fixed
    // when the vector grows.
    m_notices.push_back(std::make_unique<AccountListListener>(std::move(accountListNotice)));
    m_manager->addListener(m_notices.back().get());
}

QString AccountsWiring::firstAccountGroupId() const
{
    return m_manager->accountList().isEmpty() ? QString() : m_manager->accountList().first().groupId;
}

// No value means that the manager holds no KYC information, which differs from information whose
// status is some particular string.
std::optional<QString> AccountsWiring::kycStatus() const
{
    if (!m_manager->kycInfo())
        return std::nullopt;
    return m_manager->kycInfo()->status;
}

AccountOrderUi AccountsWiring::orderUi()
{
    AccountOrderUi ui;
    ui.topViewController = []() -> QObject * { return CommonClass::topViewController(); };
    ui.pushLogin = [](QObject *controller) { Router::host().pushLoginIfNeeded(screenOf(controller)); };
    ui.setBusy = [](QObject *controller, bool busy) {
        ScreenLock::setLocked(qobject_cast<QWidget *>(controller), busy);
    };
    ui.showInsufficientBalance = [](QObject *) {
        CommonClass::showQueuedAlert(
            localized(QStringLiteral("Setting_Logout_Alert_Title")),
            localized(QStringLiteral("Deal_Live_InsufficientAmount")),
            {AlertActionModel{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
             AlertActionModel{localized(QStringLiteral("Capital_Deposit")), AlertActionType::sure,
                              [] { Router::openURL(QStringLiteral("tallyvane://qmz/account/recharge")); }}});
    };
    ui.showDealSuccess = &TranscationPopups::showDealSuccess;
    ui.showVoucherDealSuccess = &TranscationPopups::showVoucherDealSuccess;
    // Publishing locks the window it started on and releases that one, whatever is in front by the reply.
    ui.setWindowBusy = [locks = std::make_shared<std::vector<std::shared_ptr<ScreenLock>>>()](bool busy) {
        if (busy) {
            QWidget *top = CommonClass::topViewController();
            locks->push_back(ScreenLock::hold(top ? top->window() : nullptr));
        } else if (!locks->empty()) {
            locks->erase(locks->begin());
        }
    };
    ui.showWindowToast = [](const QString &text) { CommonClass::showToast(text); };
    return ui;
}

void AccountsWiring::installScreens(RouteScreens &screens)
{
    for (const auto &[name, factory] : KycScreens::routeScreens())
        screens.setFactory(name, factory);
}

void AccountsWiring::installServices(AttributionSdk *analytics)
{
    // The analytics pointer is not owned here and must stay valid until uninstall() replaces these
    // callbacks. When it is null, events are dropped.
    AccountAnalytics::install({[analytics](const QString &name, const QVariantMap &values) {
                                   if (analytics)
                                       analytics->logEvent(name, values);
                               },
                               []() -> std::optional<QString> {
                                   const auto user = UserSession::shared().user();
                                   return user ? std::optional<QString>(user->id) : std::nullopt;
                               }});
}

void AccountsWiring::uninstall()
{
    AccountAnalytics::install({});
}
