/*
 * Replaces the session, network, navigation and platform hooks of the shell with fakes that a test
 * can drive and inspect. ShellFixture creates them, moves the session, API and router host into
 * the shared slots the app code reads, and keeps plain pointers for the test. Requests collect in
 * FakeShellApi::sent and are answered from a table or by hand, while navigation becomes text lines
 * in FakeRouterHost::events. The slots are global and the fixture's destructor empties them, so
 * two fixtures must not overlap.
 */
#pragma once

#include "app/router/RouteScreens.h"
#include "app/router/Router.h"
#include "app/router/RouterHost.h"
#include "tool/sdk/LocalSdks.h"
#include "tool/session/UserSession.h"
#include "tool/shell/Reachability.h"
#include "tool/shell/ShellApi.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QStringList>
#include <QTimer>
#include <QUrlQuery>
#include <QWidget>

#include "support/QStringPrinter.h"

#include <memory>
#include <ostream>

// Readable failure output for text lists (texts: support/QStringPrinter.h).
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

// A session with a settable token and user.
class FakeSession : public UserSession
{
public:
    // Tests write these fields directly. No listener is told of the change, so a test that needs a
    // login notice has to post it or call the manager itself.
    QString tokenValue;
    std::optional<SessionUser> userValue;
    QString token() const override { return tokenValue; }
    std::optional<SessionUser> user() const override { return userValue; }
};

// Records every request; replies come from the test (reply()) or from a table of canned replies by path.
class FakeShellApi : public ShellApi
{
public:
    // One recorded request and the completion it is still owed. An empty completion means it was
    // answered or cancelled, and that is how a completion is kept from running twice.
    struct Sent
    {
        ShellRequest request;
        Completion completion;
        bool cancelled = false;
    };

    // Looked up by path alone, so requests to one path share a reply whatever their method.
    QHash<QString, ShellReply> canned;
    // Shared pointers let a task refer to its entry weakly and keep an entry in place while the
    // vector grows.
    std::vector<std::shared_ptr<Sent>> sent;

    // With a canned reply the completion runs before send() returns, so the caller does not have
    // its task yet at that moment. Otherwise the request waits for reply() or cancel().
    std::shared_ptr<ShellTask> send(const ShellRequest &request, Completion completion) override
    {
        auto entry = std::make_shared<Sent>(Sent{request, std::move(completion)});
        // Stored before the completion can run, so requests sent from inside it are listed after
        // this one.
        sent.push_back(entry);
        if (canned.contains(request.path())) {
            const ShellReply reply = canned.value(request.path());
            entry->completion(reply);
            // Marks the request as answered, which makes a later cancel() do nothing.
            entry->completion = nullptr;
        }
        struct Task : ShellTask
        {
            // Weak, so a task does not keep its request alive: after a test clears the list,
            // cancelling does nothing.
            std::weak_ptr<Sent> entry;
            void cancel() override
            {
                // Only a request still waiting can be cancelled, so the flag stays false for one
                // already answered.
                if (auto e = entry.lock(); e && e->completion) {
                    e->cancelled = true;
                    // The completion leaves the entry now, although it runs later. A second
                    // cancel() or a reply() in between finds nothing to call.
                    auto done = std::move(e->completion);
                    e->completion = nullptr;
                    // Like the real road: later on the event loop, never inside cancel().
                    QTimer::singleShot(0, QCoreApplication::instance(), [done] {
                        done(ShellReply{ShellReply::cancelledCode, QStringLiteral("cancelled"), {}});
                    });
                }
            }
        };
        auto task = std::make_shared<Task>();
        task->entry = entry;
        return task;
    }

    // Answers the i-th request still waiting.
    void reply(std::size_t index, const ShellReply &reply)
    {
        // The index counts all recorded requests, answered ones included, and at() throws past the
        // end. The completion is taken out before it runs, since it may send more requests or
        // cancel this one. Replying twice to the same index does nothing the second time.
        auto done = std::move(sent.at(index)->completion);
        sent.at(index)->completion = nullptr;
        if (done)
            done(reply);
    }

    // Method and path of each request in sending order, such as "GET /user/region". Parameters are
    // left out and have to be checked on the entry.
    QStringList paths() const
    {
        QStringList out;
        for (const auto &s : sent)
            out.append(s->request.method() + u' ' + s->request.path());
        return out;
    }
};

// The screen world as a list of events: pushes, tab and segment changes, toasts, popups, pages, login screens.
class FakeRouterHost : public RouterHost
{
public:
    QStringList events;
    std::vector<std::unique_ptr<QWidget>> stack; // bottom first; the top is the front-most screen
    // When false there is no front screen, although the stack keeps its content.
    bool hasFront = true;
    bool inTabBar = true;
    // Kept whole so that a test can reach the actions behind the buttons, which the event line
    // shows by title only.
    std::vector<RoutePopup> popups;

    // The stack starts with one screen and popTo() never removes the last, so back() is valid.
    FakeRouterHost() { stack.push_back(makeScreen(QStringLiteral("HomeViewController"))); }

    // A plain widget carrying its screen class as a property, so no real screen has to be built.
    static std::unique_ptr<QWidget> makeScreen(const QString &className)
    {
        auto screen = std::make_unique<QWidget>();
        screen->setProperty("orvScreenClass", className);
        return screen;
    }
    // Writes the class name, then the fields as name=value. A QVariantMap iterates in key order,
    // so a screen X with b=2 and a=1 reads "X a=1 b=2" however the fields were set.
    static QString describe(QWidget *screen)
    {
        QString text = RouteScreens::className(screen);
        const QVariantMap fields = screen->property("fields").toMap();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            const QVariant v = it.value();
            // Addresses are printed fully encoded so that escapes show in the comparison. Maps and
            // lists go through compact JSON, because QVariant::toString() gives an empty text for
            // them.
            text += u' ' + it.key() + u'=' +
                    (v.typeId() == QMetaType::QUrl ? v.toUrl().toString(QUrl::FullyEncoded)
                     : v.typeId() == QMetaType::QVariantMap || v.typeId() == QMetaType::QVariantList
                         ? QString::fromUtf8(QJsonDocument::fromVariant(v).toJson(QJsonDocument::Compact))
                         : v.toString());
        }
        return text;
    }

    QWidget *topViewController() override { return hasFront ? stack.back().get() : nullptr; }
    // Takes ownership of the screen and makes it the new front, whichever navigation parent is
    // passed.
    bool push(QWidget *, QWidget *screen) override
    {
        events.append(QStringLiteral("push ") + describe(screen));
        stack.emplace_back(screen);
        return true;
    }
    QList<QWidget *> navigationStack(QWidget *) override
    {
        QList<QWidget *> out;
        for (auto &s : stack)
            out.append(s.get());
        return out;
    }
    // Destroys the screens above the target: with Home, A and B, going to A leaves Home and A. A
    // target that is not in the stack leaves just the bottom screen.
    void popTo(QWidget *, QWidget *target) override
    {
        events.append(QStringLiteral("popTo ") + RouteScreens::className(target));
        while (stack.size() > 1 && stack.back().get() != target)
            stack.pop_back();
    }
    // Records the call only, so the front screen stays the same afterwards.
    void popToRoot(QWidget *) override { events.append(QStringLiteral("popToRoot")); }
    // Outside a tab bar it refuses and records nothing, so the caller sees only the false result.
    bool selectTab(QWidget *, int index) override
    {
        if (!inTabBar)
            return false;
        events.append(QStringLiteral("tab %1").arg(index));
        return true;
    }
    void selectSegment(QWidget *, int index) override { events.append(QStringLiteral("segment %1").arg(index)); }
    void showToast(QWidget *, const QString &text) override { events.append(QStringLiteral("toast ") + text); }
    void showPopup(const RoutePopup &popup) override
    {
        QStringList buttons;
        for (const auto &a : popup.actions)
            buttons.append(a.title);
        events.append(QStringLiteral("popup ") + popup.title + QStringLiteral(" [") + buttons.join(u'|') + u']');
        popups.push_back(popup);
    }
    // Takes ownership like push(), but the popup is gone once its name is recorded.
    void showPopupView(QWidget *popup, int type) override
    {
        events.append(QStringLiteral("popupView %1 %2").arg(RouteScreens::className(popup)).arg(type));
        delete popup;
    }
    void openPage(OrvantelPage page) override
    {
        events.append(QStringLiteral("page ") + OrvantelPages::caseName(page));
    }
    void pushLoginIfNeeded(QWidget *) override { events.append(QStringLiteral("login")); }
    void setBusy(QWidget *, bool busy) override
    {
        events.append(busy ? QStringLiteral("busy") : QStringLiteral("idle"));
    }
    void openExternalURL(const QUrl &url) override { events.append(QStringLiteral("external ") + url.toString()); }
};

// A network monitor the test drives.
class FakeReachability : public Reachability
{
public:
    bool available = true;
    Listener listener;
    // Reports "online" from inside start(), before it returns. Later changes come from the test
    // calling the listener, which stays empty if the monitor is unavailable.
    bool start(Listener l) override
    {
        if (!available)
            return false;
        listener = std::move(l);
        listener(true);
        return true;
    }
};

// The account manager as the shell sees it: a settable group and KYC status, the listeners it was given.
class FakeAccounts : public AccountsHook
{
public:
    QString groupId;
    std::optional<QString> kyc;
    int starts = 0;
    // Changing the fields above calls none of these, so the test runs them to announce a change.
    std::vector<std::function<void()>> listeners;
    void start() override { ++starts; }
    void addListener(std::function<void()> notice) override { listeners.push_back(std::move(notice)); }
    QString firstAccountGroupId() const override { return groupId; }
    std::optional<QString> kycStatus() const override { return kyc; }
};

// Returns the value as the test set it, the empty state included, and counts the touches.
class FakeBonusInfo : public BonusInfoHook
{
public:
    std::optional<bool> finished;
    int touches = 0;
    void touch() override { ++touches; }
    std::optional<bool> finishFirstDeposit() const override { return finished; }
};

// Installs the fakes for one test and puts the shared state back afterwards.
class ShellFixture
{
public:
    // These three point into objects owned by the shared slots, and dangle once the destructor has
    // emptied those.
    FakeSession *session = nullptr;
    FakeShellApi *api = nullptr;
    FakeRouterHost *host = nullptr;
    // Owned by the fixture itself. The router gets plain pointers to them through the hooks.
    FakeAccounts accounts;
    FakeBonusInfo bonusInfo;
    // Must stay above sdks: members are initialised in declaration order, and sdks is built from
    // this pointer.
    std::shared_ptr<QStringList> sdkJournal = std::make_shared<QStringList>();
    LocalSdks sdks{sdkJournal};

    explicit ShellFixture(bool loggedIn = true)
    {
        auto s = std::make_unique<FakeSession>();
        // Taken before the move, after which the unique_ptr is empty. The API and the host follow
        // the same pattern.
        session = s.get();
        if (loggedIn)
            session->tokenValue = QStringLiteral("t0k3n");
        UserSession::setShared(std::move(s));
        auto a = std::make_unique<FakeShellApi>();
        api = a.get();
        ShellApi::setShared(std::move(a));
        auto h = std::make_unique<FakeRouterHost>();
        host = h.get();
        Router::setHost(std::move(h));
        Router::shared();
        Router::setHooks(ShellHooks{&accounts, &bonusInfo, &sdks});
        registerFakeScreens();
    }
    // The hooks point to members that die right after this body, so the router has to let go of
    // them here.
    ~ShellFixture()
    {
        Router::setHost(nullptr);
        ShellApi::setShared(nullptr);
        UserSession::setShared(nullptr);
        Router::setHooks({});
        RouteScreens::shared().clear();
    }

    static void registerFakeScreens()
    {
        const QStringList names{"WebViewController",
                                "LoginViewController",
                                "RegisterViewController",
                                "SettingViewController",
                                "LanguageSettingViewController",
                                "AboutUsViewController",
                                "ServiceListViewController",
                                "QuotationSettingColorViewController",
                                "UserInfoViewController",
                                "EditPwdViewController",
                                "MetaTrader5ViewController",
                                "QuotationDetailViewController",
                                "QuotationAddWatchViewController",
                                "CapitalRecordViewController",
                                "FollowDetailViewController",
                                "LiveViewController",
                                "LiveListViewController",
                                "WarningAlertViewController",
                                "SignInViewController",
                                "VoucherSheetView",
                                "FloatingWindowViewController",
                                "TaskViewController",
                                "IntegralMallViewController",
                                "RedPackageViewController",
                                "GeniusInfoViewController",
                                "GeniusMyOrderViewController",
                                "FirstDepositViewController",
                                "DepositViewController",
                                "BindEmailViewController",
                                "BindMobileViewController",
                                "OpenLiveUserInfoFillViewController",
                                "WithdrawalViewController",
                                "WithdrawalChannelViewController"};
        for (const QString &name : names) {
            // The factory leaves the given fields on the widget, where FakeRouterHost::describe()
            // reads them back for the push event.
            RouteScreens::shared().setFactory(name, [](const QVariantMap &fields) {
                auto *screen = new QWidget;
                screen->setProperty("fields", fields);
                return screen;
            });
        }
    }
};
