#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The parts of the signed-in user that the app shell reads.
struct SessionUser
{
    QString id;
    QString name;
    QString email;
    QString mobile;
    // Copy trading: the user's new orders are followed automatically, so they are not offered for publishing.
    bool autoFollowFlag = false;
};

// What the shell and the tools read of the session: the login token (empty = logged out) and the loaded user. The
// login feature's user manager is the session, installed by the composition root; shell tests may put a fake in its
// place.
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

    // The fake when one was put in place, else the installed session, else a session nobody is signed in to.
    static UserSession &shared();
    // Where the session comes from, asked on each use so that the owner is built when first needed.
    static void install(std::function<UserSession &()> source);
    // A fake in place of the installed session; nullptr puts the installed one back.
    static void setShared(std::unique_ptr<UserSession> session);

    static inline const QString tokenKey = QStringLiteral("kUserTokenKey");
};
