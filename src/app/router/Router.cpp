/*
 * Opens app links and runs the deposit and withdrawal entries behind login, binding and identity
 * checks. A link passes through the link policy to the URL router, whose registered action ends in
 * RouteActions. The entries instead ask ShellApi and build their page in the reply callback
 * through RouteScreens. The constructor registers the routes, so shared() has to run before a link
 * can reach them. Host, hooks and URL router are function-local statics, which lets the static
 * methods work without a Router instance.
 */
#include "Router.h"

#include "RouteActions.h"
#include "RouteScreens.h"
#include "RouterHost.h"
#include "network/LinkQuery.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "tool/router/EntryCheck.h"
#include "tool/router/LinkPolicy.h"
#include "tool/sdk/AttributionSdk.h"
#include "tool/session/UserSession.h"
#include "tool/shell/ShellApi.h"

#include <QPointer>

namespace {

// Kept outside the router so that exists() can answer without creating one.
bool &routerCreated()
{
    static bool created = false;
    return created;
}

ShellHooks &hookStorage()
{
    static ShellHooks hooks;
    return hooks;
}

std::unique_ptr<RouterHost> &hostStorage()
{
    static std::unique_ptr<RouterHost> host;
    return host;
}

// Shows nothing: used until the window installs its host.
class NoScreenHost : public RouterHost
{
public:
    QWidget *topViewController() override { return nullptr; }
    // A host takes over the screen it is given, so this one has to delete it; false tells the
    // caller that its pointer is no longer valid.
    bool push(QWidget *, QWidget *screen) override
    {
        delete screen;
        return false;
    }
    QList<QWidget *> navigationStack(QWidget *) override { return {}; }
    void popTo(QWidget *, QWidget *) override {}
    void popToRoot(QWidget *) override {}
    bool selectTab(QWidget *, int) override { return false; }
    void selectSegment(QWidget *, int) override {}
    void showToast(QWidget *, const QString &) override {}
    void showPopup(const RoutePopup &) override {}
    void showPopupView(QWidget *popup, int) override { delete popup; }
    void openPage(OrvantelPage) override {}
    void pushLoginIfNeeded(QWidget *) override {}
    void setBusy(QWidget *, bool) override {}
    void openExternalURL(const QUrl &) override {}
};

} // namespace

Router::Router()
{
    for (const RouterType type : RouterTypes::allCases())
        registerType(type);
}

Router &Router::shared()
{
    // The router is never deleted, so its destructor does not run at exit. The flag is set after
    // the constructor returns, when the routes are already registered.
    static Router *router = [] {
        auto *r = new Router();
        routerCreated() = true;
        return r;
    }();
    return *router;
}

bool Router::exists()
{
    return routerCreated();
}

URLRouter &Router::urlRouter()
{
    static URLRouter router;
    return router;
}

RouterHost &Router::host()
{
    auto &host = hostStorage();
    // Filled on demand, also after setHost was given nullptr, so callers can use the reference
    // without a check.
    if (!host)
        host = std::make_unique<NoScreenHost>();
    return *host;
}

// Destroys the previous host, so a reference obtained from host() must not be kept across this
// call.
void Router::setHost(std::unique_ptr<RouterHost> host)
{
    hostStorage() = std::move(host);
}

const ShellHooks &Router::hooks()
{
    return hookStorage();
}

void Router::setHooks(ShellHooks hooks)
{
    hookStorage() = hooks;
}

void Router::registerType(RouterType type)
{
    urlRouter().registerPattern(RouterTypes::rawValue(type),
                                [type](const RouteContext &context) { return RouteActions::perform(type, context); });
}

void Router::openURL(const std::optional<QString> &text, RouteOrigin origin)
{
    if (!text)
        return;
    const LinkPolicy::Decision decision = LinkPolicy::decide(*text);
    switch (decision.action) {
    case LinkPolicy::Action::inAppPage:
    case LinkPolicy::Action::systemBrowser:
        // The whole address is one query value, so its own query and fragment arrive intact; the web route
        // decides again, as it is also reached by app links.
        openType(RouterType::web, LinkQuery::pair(QStringLiteral("url"), *text), origin);
        return;
    case LinkPolicy::Action::appRoute:
        // Pushes the link from the decision, not the text passed in, since the policy may have
        // rewritten it.
        urlRouter().push(decision.link, host(), origin);
        return;
    case LinkPolicy::Action::refused:
        // A refused empty text is dropped without a log line.
        if (!text->isEmpty())
            LOG(LogLevel::Warning, QStringLiteral("link refused"), LinkPolicy::loggable(*text));
        return;
    }
}

void Router::openType(RouterType type, const std::optional<QString> &query, RouteOrigin origin)
{
    QString url = RouterTypes::rawValue(type);
    if (query) {
        // With the query "a=1", a plain route address gets "?a=1" appended, and one that already
        // holds a "?" gets "&a=1".
        url += url.contains(u'?') ? QStringLiteral("&") : QStringLiteral("?");
        url += *query;
    }
    urlRouter().push(url, host(), origin);
}

bool Router::isLoggedIn()
{
    return UserSession::shared().isLoggedIn();
}

bool Router::passLoginGate()
{
    if (isLoggedIn())
        return true;
    // The route is not remembered: after the login the screen it covered is in front again.
    if (QWidget *front = host().topViewController())
        host().pushLoginIfNeeded(front);
    // Also the answer when there is no front screen to push the login on.
    return false;
}

// Takes over screen on each path: it is deleted without a front, otherwise handed to the host,
// which deletes it if it cannot push.
void Router::pushWithReturnPoint(QWidget *front, QWidget *screen)
{
    if (!screen)
        return;
    if (!front) {
        delete screen;
        return;
    }
    // Between two sign-in screens the return point is carried along: if login was opened over
    // screen S and registration is pushed on login, registration also returns to S and not to
    // login.
    if (RouteScreens::isLoginOrRegister(front) && RouteScreens::isLoginOrRegister(screen))
        RouteScreens::setFromVc(screen, RouteScreens::fromVc(front));
    host().push(front, screen);
}

void Router::recharge()
{
    RouterHost &h = host();
    QWidget *front = h.topViewController();
    if (!front)
        return;
    if (!isLoggedIn()) {
        h.pushLoginIfNeeded(front);
        return;
    }
    // On false, checkBinding has already pushed the binding screen where one is due, so nothing
    // more is shown here.
    if (!checkBinding())
        return;
    h.setBusy(front, true);
    // The screen may be closed and deleted before the reply arrives; the QPointer then turns null
    // and the busy state is left alone.
    QPointer<QWidget> held(front);
    ShellApi::shared().send(ShellRequest{ShellOperation::depositActivity, {}}, [held](const ShellReply &reply) {
        // Looked up again because setHost may have replaced the host while the request ran, which
        // would leave the outer reference dangling.
        RouterHost &h = host();
        if (held)
            h.setBusy(held, false);
        const EntryCheck::Deposit decision = EntryCheck::deposit(reply);
        QWidget *page = nullptr;
        if (decision.activityPage) {
            page = RouteScreens::shared().create(QStringLiteral("FirstDepositViewController"),
                                                 {{QStringLiteral("info"), decision.model.toVariantMap()}});
            if (decision.firstDepositEvent && hooks().analytics)
                hooks().analytics->logEvent(QStringLiteral("first_deposit"), {});
        } else {
            page = RouteScreens::shared().create(QStringLiteral("DepositViewController"));
        }
        // Goes on whichever screen is in front when the reply arrives, not the one that started
        // the request; with none, the page is deleted.
        pushWithReturnPoint(h.topViewController(), page);
    });
}

// True means the caller may go on. False means it must stop, whether a binding screen was pushed
// or there was no user to check.
bool Router::checkBinding()
{
    const EntryCheck::Binding binding = EntryCheck::binding(UserSession::shared().user());
    QString screen;
    switch (binding) {
    case EntryCheck::Binding::noUser:
        return false;
    case EntryCheck::Binding::bound:
        return true;
    case EntryCheck::Binding::bindEmail:
        screen = QStringLiteral("BindEmailViewController");
        break;
    case EntryCheck::Binding::bindMobile:
        screen = QStringLiteral("BindMobileViewController");
        break;
    }
    if (QWidget *front = host().topViewController())
        pushWithReturnPoint(front, RouteScreens::shared().create(screen));
    return false;
}

bool Router::checkIdentity()
{
    // Without an accounts hook the check gets no status and has to decide from the user alone.
    switch (EntryCheck::identity(hooks().accounts ? hooks().accounts->kycStatus() : std::nullopt,
                                 UserSession::shared().user())) {
    case EntryCheck::Identity::approved:
        return true;
    case EntryCheck::Identity::reviewPopup: {
        RoutePopup popup;
        popup.title = localized(QStringLiteral("Setting_Logout_Alert_Title"));
        popup.content = localized(QStringLiteral("Withdrawal_Judge_Authorization_Review_Tip"));
        popup.actions.push_back({localized(QStringLiteral("Btn_IKnow")), RoutePopup::ActionType::sure, {}});
        host().showPopup(popup);
        return false;
    }
    case EntryCheck::Identity::kycForm:
        openKycForm();
        return false;
    case EntryCheck::Identity::bindEmail:
    case EntryCheck::Identity::bindMobile:
        // The result is ignored on purpose: binding is worked out again from the user to pick the
        // screen, and identity stays unapproved either way.
        checkBinding();
        return false;
    case EntryCheck::Identity::noUser:
        return false;
    }
    // Reached only by a value outside the cases above, which is thus not taken as approved.
    return false;
}

void Router::openKycForm()
{
    if (QWidget *front = host().topViewController())
        pushWithReturnPoint(front, RouteScreens::shared().create(QStringLiteral("OpenLiveUserInfoFillViewController")));
}

// Identity comes first, and checkIdentity has then shown its own popup or screen where one is due.
// Only after that does the first-deposit state choose between the channels and the deposit popup.
void Router::withdrawal()
{
    if (!checkIdentity())
        return;
    if (EntryCheck::withdrawal(hooks().bonusInfo ? hooks().bonusInfo->finishFirstDeposit() : std::nullopt) ==
        EntryCheck::Withdrawal::openChannels) {
        openWithdrawal();
        return;
    }
    RoutePopup popup;
    popup.title = localized(QStringLiteral("Setting_Logout_Alert_Title"));
    popup.content = localized(QStringLiteral("Withdrawal_Judge_Deposit_Tip"));
    popup.actions.push_back({localized(QStringLiteral("Btn_Cancel")), RoutePopup::ActionType::cancel, {}});
    // Starts the deposit entry from the top, so its login and binding checks run again when the
    // button is pressed.
    popup.actions.push_back({localized(QStringLiteral("First_Deposit_DepositNow")), RoutePopup::ActionType::sure,
                             []() { Router::shared().recharge(); }});
    host().showPopup(popup);
}

// Checks neither identity nor deposit itself; withdrawal() calls it once both have passed.
void Router::openWithdrawal()
{
    QWidget *front = host().topViewController();
    if (!front)
        return;
    host().setBusy(front, true);
    QPointer<QWidget> held(front);
    ShellApi::shared().send(ShellRequest{ShellOperation::withdrawChannel, {}}, [held](const ShellReply &reply) {
        if (held)
            host().setBusy(held, false);
        const EntryCheck::Channels channels = EntryCheck::channels(reply);
        QWidget *screen = nullptr;
        // A single kept channel opens its form directly with that entry as "channel"; a list
        // passes the whole array as "orv_datas". For other kinds screen stays null and only the
        // busy state is cleared.
        if (channels.kind == EntryCheck::Channels::single)
            screen = RouteScreens::shared().create(QStringLiteral("WithdrawalViewController"),
                                                   {{QStringLiteral("channel"), channels.kept.at(0).toVariant()}});
        else if (channels.kind == EntryCheck::Channels::list)
            screen = RouteScreens::shared().create(QStringLiteral("WithdrawalChannelViewController"),
                                                   {{QStringLiteral("orv_datas"), channels.kept.toVariantList()}});
        if (!screen)
            return;
        // Unlike the deposit page, this goes on the screen that started the request. If that
        // screen is gone, the new one has no owner yet and must be deleted here.
        if (held)
            pushWithReturnPoint(held, screen);
        else
            delete screen;
    });
}
