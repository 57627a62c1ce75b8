#pragma once

#include <QString>

#include <memory>
#include <optional>

// The parts of the signed-in user that the app shell reads.
struct SessionUser
{
    QString id;
    QString name;
    QString email;
    QString mobile;
};

// What the shell needs of the user manager until sign-in is built: the login token (empty = logged out) and the
// loaded user. The stored form keeps the token in the secure store under "kUserTokenKey"; a copy left in the
// user-defaults file is moved over and deleted there.
class UserSession
{
public:
    virtual ~UserSession() = default;

    virtual QString token() const = 0;
    virtual std::optional<SessionUser> user() const = 0;
    // Launch: refresh the login token when one is held; never waits.
    virtual void refreshToken() {}
    // A customer-chat message arrived: reload the unread counters.
    virtual void refreshUnreadCounts() {}

    bool isLoggedIn() const { return !token().isEmpty(); }

    static UserSession &shared();
    // Sign-in plugs its user manager in here; tests plug a fake. nullptr restores the stored session.
    static void setShared(std::unique_ptr<UserSession> session);

    static inline const QString tokenKey = QStringLiteral("kUserTokenKey");
};
