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

// What the shell reads of the session: the login token (empty = logged out) and the loaded user. UserManager is
// the session; shell tests may put a fake in its place.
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
    // Ends the session: the token and the user go.
    virtual void logout() {}

    bool isLoggedIn() const { return !token().isEmpty(); }

    static UserSession &shared();
    // The user manager unless a fake was put in its place; nullptr puts the user manager back.
    static void setShared(std::unique_ptr<UserSession> session);

    static inline const QString tokenKey = QStringLiteral("kUserTokenKey");
};
