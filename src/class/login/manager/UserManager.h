#pragma once

#include "class/login/model/UserModel.h"
#include "network/ORVNetworkProvider.h"
#include "tool/session/UserSession.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class SecureStore;
class UserDefaults;

// Told when the counters change and at logout.
class UserManagerDelegate
{
public:
    virtual ~UserManagerDelegate() = default;
    virtual void userManagerDidUpdate() = 0;
};

// The session: the login token (empty = logged out; kept in the secure store, never in the defaults file), the
// loaded user, the last login mobile and the unread counters. It is the only writer of the token.
// "loginStateChangedNotification" is posted on a real transition only (a login while logged out, every logout);
// "userInfoChangedNotification" whenever the user is replaced, logout included.
class UserManager : public QObject, public UserSession
{
    Q_OBJECT
public:
    // Sends one request; the completion runs exactly once, later on the event loop (never inside the call).
    using Transport = std::function<ORVNetworkProvider::Handle(const ORVNetwork &, ORVNetworkProvider::Completion)>;
    using UserCompletion = std::function<void(const std::optional<UserModel> &, bool)>;

    UserManager(SecureStore &store, UserDefaults &defaults, Transport transport, QObject *parent = nullptr);
    ~UserManager() override;

    static UserManager &shared();

    // UserSession
    QString token() const override { return m_token; }
    std::optional<SessionUser> user() const override;
    void refreshToken() override;
    void refreshUnreadCounts() override;

    const std::optional<UserModel> &userModel() const { return m_user; }
    QString loginMobile() const { return m_loginMobile; }
    int unReadMessageCount() const { return m_unReadMessageCount; }
    int unReadNoticeCount() const { return m_unReadNoticeCount; }
    int unReceivedCouponsCount() const { return m_unReceivedCouponsCount; }
    int unReadServiceCount() const { return m_unReadServiceCount; }
    int unCompletedTest() const { return m_unCompletedTest; }

    // Starts or renews the session with a token from the server (login, registration, refresh). An empty token
    // ends nothing and starts nothing.
    void login(const QString &token);
    void logout() override;
    void loadUserInfo(UserCompletion completion = {});
    void updateUser(const std::optional<UserModel> &user);
    void requestUnreadMessage();
    void requestCouponsCanReceive();
    void requestCompleteTest();

    // Weak: a listener whose owner is gone is skipped and dropped.
    void addListener(QObject *owner, UserManagerDelegate *listener);

    // The customer chat's unread count, and the VIP notice run after each user load (installed by the app).
    void setServiceUnreadCountProvider(std::function<int()> provider) { m_serviceUnread = std::move(provider); }
    void setVipStatusTip(std::function<void()> tip) { m_vipStatusTip = std::move(tip); }

    static inline const QString loginMobileKey = QStringLiteral("kLoginMobileKey");

private:
    enum class Counter { message, coupon, test };
    void requestCounter(Counter counter);
    void notifyListeners();
    void persistLoginMobile();

    SecureStore &m_store;
    UserDefaults &m_defaults;
    Transport m_transport;
    QString m_token;
    std::optional<UserModel> m_user;
    QString m_loginMobile;
    int m_unReadMessageCount = 0;
    int m_unReadNoticeCount = 0;
    int m_unReceivedCouponsCount = 0;
    int m_unReadServiceCount = 0;
    int m_unCompletedTest = 0;
    std::optional<ORVNetworkProvider::Handle> m_messageTask;
    std::optional<ORVNetworkProvider::Handle> m_couponTask;
    std::optional<ORVNetworkProvider::Handle> m_testTask;
    // Grows at every login and logout: replies started under an older session are dropped.
    quint64 m_session = 0;
    std::vector<std::pair<QPointer<QObject>, UserManagerDelegate *>> m_listeners;
    std::function<int()> m_serviceUnread;
    std::function<void()> m_vipStatusTip;
};
