/*
 * Holds the login session in memory and keeps the stored token and login mobile in step with it. A
 * login saves the token, then loads the user through three parallel requests and starts the
 * counter requests; replies come back later through the transport. Replies that change state first
 * compare the session number they captured with the current one, so an answer that outlives its
 * session changes nothing. User changes and login state go out as notifications, while counter
 * changes reach the listeners directly. Logout clears the memory, the pending counter requests and
 * the stored token before it posts the login state.
 */
#include "UserManager.h"

#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"

#include <memory>

namespace {
bool isEnvelope(const ResponseData<CommonResponse> &data, qint64 code)
{
    // The success code alone is not enough: callers read data.envelope.data, which counts only
    // when the reply was taken as an envelope.
    return code == CommonResponse::SuccessCode && data.kind == ResponseData<CommonResponse>::Kind::Envelope;
}
} // namespace

UserManager::UserManager(SecureStore &store, UserDefaults &defaults, Transport transport, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_defaults(defaults)
    , m_transport(std::move(transport))
{
    // The secure store is read first, so a token found there wins over one left in the defaults
    // file.
    if (const auto stored = m_store.load(tokenKey))
        m_token = QString::fromUtf8(*stored);
    // An older install kept the token in the defaults file: move it over, and never leave a copy there.
    if (const auto legacy = m_defaults.string(tokenKey)) {
        // The old token is taken over only when the secure store holds none and accepts the save;
        // otherwise m_token stays as it was.
        if (m_token.isEmpty() && !legacy->isEmpty() && m_store.save(tokenKey, legacy->toUtf8()))
            m_token = *legacy;
        m_defaults.remove(tokenKey);
        m_defaults.sync();
    }
    m_loginMobile = m_defaults.string(loginMobileKey).value_or(QString());
}

UserManager::~UserManager() = default;

UserManager &UserManager::shared()
{
    // Built on the first call and shared from then on; this instance sends through
    // ORVNetworkProvider.
    static UserManager *instance = [] {
        static UserManager manager(SecureStore::shared(), UserDefaults::standard(),
                                   [](const ORVNetwork &target, ORVNetworkProvider::Completion completion) {
                                       return ORVNetworkProvider::send(target, std::move(completion));
                                   });
        return &manager;
    }();
    return *instance;
}

std::optional<SessionUser> UserManager::user() const
{
    if (!m_user)
        return std::nullopt;
    // The follow flag is false both when the server says so and when the info request brought
    // nothing.
    return SessionUser{m_user->id, m_user->name, m_user->email, m_user->mobile,
                       m_user->info && m_user->info->autoFollowFlag};
}

void UserManager::login(const QString &token)
{
    if (token.isEmpty())
        return;
    // Read before the token is replaced, because afterwards a fresh login and a renewal look the
    // same.
    const bool wasLoggedOut = m_token.isEmpty();
    m_token = token;
    // A failed save does not stop the login: the session goes on with the token in memory.
    if (!m_store.save(tokenKey, token.toUtf8()))
        Logger::write(LogLevel::Warning, {QStringLiteral("the session token could not be stored")});
    if (wasLoggedOut) {
        // Only a login from the logged-out state opens a new session. A renewal under session 4
        // stays 4, so replies already on their way still count, and nobody is told of a login that
        // did not happen.
        ++m_session;
        NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    }
    // Both calls need m_token to be set already, since they send nothing while it is empty.
    loadUserInfo();
    refreshUnreadCounts();
}

void UserManager::logout()
{
    // Every counter belongs to the user who leaves, and so does every reply still on its way.
    ++m_session;
    // The slots must be emptied here. A reply from the old session returns before it resets its
    // slot, so a slot left filled would make requestCounter believe a request is still running
    // after the next login.
    for (auto *task : {&m_messageTask, &m_couponTask, &m_testTask}) {
        if (*task)
            (*task)->cancel();
        task->reset();
    }
    m_unReadMessageCount = 0;
    m_unReadNoticeCount = 0;
    m_unReceivedCouponsCount = 0;
    m_unReadServiceCount = 0;
    m_unCompletedTest = 0;
    // Cleared before updateUser posts its notification, so observers that ask for the token
    // already find none.
    m_token.clear();
    updateUser(std::nullopt);
    m_store.remove(tokenKey);
    notifyListeners();
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
}

// Sends the user, master and VIP requests side by side and merges them once the last has answered.
// Only the user reply decides success; without one of the other two, the merged user just lacks
// that part. While logged out the completion runs inside this call, otherwise later.
void UserManager::loadUserInfo(UserCompletion completion)
{
    if (m_token.isEmpty()) {
        if (completion)
            completion(std::nullopt, false);
        return;
    }
    struct Group
    {
        // One for each request below; a fourth request would need this number raised, or the merge
        // would run too early.
        int pending = 3;
        std::optional<UserModel> user;
        std::optional<MyGeniusModel> info;
        std::optional<VipModel> vip;
        UserCompletion completion;
    };
    // Shared by the three reply handlers, so it lives until the last of them is gone.
    auto group = std::make_shared<Group>();
    group->completion = std::move(completion);
    QPointer<UserManager> self(this);
    const quint64 session = m_session;
    auto leave = [self, group, session]() {
        // Counts down 3, 2, 1, 0 and goes on only at 0. If the manager has been destroyed by then,
        // the completion is not called.
        if (--group->pending > 0 || !self)
            return;
        // A reply for a session that has ended must not bring its user back.
        if (!group->user || session != self->m_session) {
            // The caller gets whatever user is held now, with false to tell that this load did not
            // supply it.
            if (group->completion)
                group->completion(self->m_user, false);
            return;
        }
        UserModel merged = *group->user;
        merged.info = group->info;
        merged.vip = group->vip;
        // Queued, so the tip runs from the event loop after the user has been replaced below. The
        // hook is tested again there because it may have been cleared in between.
        if (self->m_vipStatusTip)
            QMetaObject::invokeMethod(
                self,
                [self]() {
                    if (self && self->m_vipStatusTip)
                        self->m_vipStatusTip();
                },
                Qt::QueuedConnection);
        // Comes before the completion, so code called from there already sees the new user in the
        // manager.
        self->updateUser(merged);
        if (group->completion)
            group->completion(merged, true);
    };
    // T cannot be deduced from a lambda passed as a std::function, hence the explicit operator()
    // calls below. The request handles are not kept, so a logout relies on the session number to
    // void these replies.
    auto send = [this]<typename T>(const ORVNetwork &target,
                                   std::function<void(const ResponseData<T> &, qint64)> done) {
        m_transport(target, [target, done](const TransportResult &result) {
            ORVNetwork::handleResponse<T>(
                result, target, true,
                [done](const ResponseData<T> &data, qint64 code, const QString &) { done(data, code); });
        });
    };
    send.operator()<UserModel>(ORVNetwork::userInfo(),
                               [group, leave](const ResponseData<UserModel> &data, qint64 code) {
                                   // A failed reply leaves the part empty but must still reach
                                   // leave(), or the count would never get to 0 and the completion
                                   // would never run.
                                   if (code == CommonResponse::SuccessCode && data.model)
                                       group->user = data.model;
                                   leave();
                               });
    send.operator()<MyGeniusModel>(ORVNetwork::geniusInfoMine(),
                                   [group, leave](const ResponseData<MyGeniusModel> &data, qint64 code) {
                                       if (code == CommonResponse::SuccessCode && data.model)
                                           group->info = data.model;
                                       leave();
                                   });
    send.operator()<VipModel>(ORVNetwork::isVip(), [group, leave](const ResponseData<VipModel> &data, qint64 code) {
        if (code == CommonResponse::SuccessCode && data.model)
            group->vip = data.model;
        leave();
    });
}

void UserManager::updateUser(const std::optional<UserModel> &user)
{
    // A logout keeps the number of the user who leaves; one before any user loaded keeps the stored number.
    if (user)
        m_loginMobile = user->mobile;
    else if (m_user)
        m_loginMobile = m_user->mobile;
    persistLoginMobile();
    // Replaced only now, because the logout case above still needs the old user's number.
    m_user = user;
    NotificationCenter::shared().post(CommonNotificationType::userInfoChanged);
}

void UserManager::persistLoginMobile()
{
    m_defaults.setString(loginMobileKey, m_loginMobile);
    m_defaults.sync();
}

// Starts the three counter requests, each of which notifies the listeners again when its reply
// arrives. The service count is read on the spot, so the notification at the end reports it
// without waiting for the network.
void UserManager::refreshUnreadCounts()
{
    requestUnreadMessage();
    requestCouponsCanReceive();
    requestCompleteTest();
    if (m_serviceUnread)
        m_unReadServiceCount = m_serviceUnread();
    notifyListeners();
}

void UserManager::requestUnreadMessage()
{
    requestCounter(Counter::message);
}

void UserManager::requestCouponsCanReceive()
{
    requestCounter(Counter::coupon);
}

void UserManager::requestCompleteTest()
{
    requestCounter(Counter::test);
}

// Runs at most one request for each counter; a filled slot means one is under way, and further
// calls are ignored until its reply empties it.
void UserManager::requestCounter(Counter counter)
{
    std::optional<ORVNetworkProvider::Handle> &task = counter == Counter::message  ? m_messageTask
                                                      : counter == Counter::coupon ? m_couponTask
                                                                                   : m_testTask;
    if (m_token.isEmpty()) {
        if (task)
            task->cancel();
        task.reset();
        return;
    }
    if (task)
        return;
    const ORVNetwork target = counter == Counter::message  ? ORVNetwork::unreadMessage()
                              : counter == Counter::coupon ? ORVNetwork::couponsCanReceive()
                                                           : ORVNetwork::completeTest();
    QPointer<UserManager> self(this);
    const quint64 session = m_session;
    // This relies on the completion running after the call has returned. Run inside it, the reset
    // of the slot would be overwritten by this assignment and the counter would stay blocked.
    task = m_transport(target, [self, session, counter, target](const TransportResult &r) {
        ORVNetwork::handleResponse<CommonResponse>(
            r, target, true,
            [self, session, counter](const ResponseData<CommonResponse> &data, qint64 code, const QString &) {
                // Leaves the slot alone too, since it may already hold a request of the newer
                // session.
                if (!self || session != self->m_session)
                    return;
                const bool ok = isEnvelope(data, code);
                // A failed reply becomes a null value, which fits none of the type tests below, so
                // the counter falls to 0 instead of keeping its old value.
                const QJsonValue value = ok ? data.envelope.data : QJsonValue();
                switch (counter) {
                case Counter::message:
                    // The server answers yes or no, so the counter is a 0 or 1 mark and not a
                    // number of messages.
                    self->m_unReadMessageCount = value.isBool() && value.toBool() ? 1 : 0;
                    self->m_messageTask.reset();
                    break;
                case Counter::coupon:
                    self->m_unReceivedCouponsCount =
                        value.isObject() && value.toObject().value(QStringLiteral("canReceive")).toBool(false) ? 1 : 0;
                    self->m_couponTask.reset();
                    break;
                case Counter::test:
                    // Turned round compared with the messages: false means the test is still open
                    // and gives 1, true gives 0. The isBool test keeps a failed reply from
                    // counting as an open test.
                    self->m_unCompletedTest = value.isBool() && !value.toBool() ? 1 : 0;
                    self->m_testTask.reset();
                    break;
                }
                // The slot is empty by now, so a listener may ask for the same counter again from
                // its callback.
                self->notifyListeners();
            });
    });
}

// Asks for a new token for the running session. Other failures than the expired session leave the
// current token in use.
void UserManager::refreshToken()
{
    if (m_token.isEmpty())
        return;
    QPointer<UserManager> self(this);
    const quint64 session = m_session;
    const ORVNetwork target = ORVNetwork::refreshToken();
    m_transport(target, [self, session, target](const TransportResult &r) {
        ORVNetwork::handleResponse<CommonResponse>(
            r, target, true, [self, session](const ResponseData<CommonResponse> &data, qint64 code, const QString &) {
                // A refresh that answers after a logout must not log the old user back in.
                if (!self || session != self->m_session || self->m_token.isEmpty())
                    return;
                // The stored session is dead: keeping it would leave a signed-in app whose every request fails,
                // with no way back to the login screen.
                if (code == 402) {
                    Logger::write(LogLevel::Info, {QStringLiteral("the stored session has expired")});
                    self->logout();
                    return;
                }
                if (!isEnvelope(data, code) || !data.envelope.data.isString())
                    return;
                Logger::write(LogLevel::Info, {QStringLiteral("a new session token arrived")});
                // Goes through login to store the token and reload user and counters; as a token
                // is still held, no login state change is posted.
                self->login(data.envelope.data.toString());
            });
    });
}

void UserManager::addListener(QObject *owner, UserManagerDelegate *listener)
{
    // The listener is kept as a plain pointer and used while its owner lives, so it must last at
    // least as long as the owner.
    if (owner && listener)
        m_listeners.emplace_back(owner, listener);
}

void UserManager::notifyListeners()
{
    // Iterates over a copy because a callback may add a listener, which can move the vector's
    // storage.
    const auto copy = m_listeners;
    for (const auto &[owner, listener] : copy) {
        // Checked just before each call, as an earlier callback may have destroyed this owner.
        if (owner)
            listener->userManagerDidUpdate();
    }
    std::erase_if(m_listeners, [](const auto &entry) { return entry.first.isNull(); });
}
