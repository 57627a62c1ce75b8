#pragma once

#include "SandboxServer.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QSet>

#include <functional>
#include <optional>

// The broker's users: registration and password reset with verification codes, login by mobile or e-mail,
// token refresh, each user's own information and its changes (nickname, password, trading account password, e-mail
// and mobile, each confirmed by codes). A code it
// sends goes to its log (nothing is really sent) and to tests through GET "/sandbox/vcode?dest=...&type=...".
class UserOperations
{
public:
    // Sessions are kept by the caller (tokens it hands out to a user id).
    struct Sessions
    {
        std::function<QString(const QString &userId)> open;
        std::function<std::optional<QString>(const SandboxRequest &)> userOf;
        std::function<void(const SandboxRequest &)> close;
    };

    UserOperations(SandboxServer &server, Sessions sessions);

    // The demo user, there from the start.
    static constexpr const char *DemoUserId = "100238";
    // Credentials rejected by login: a wrong password, an account that does not exist.
    static constexpr int WrongPasswordCode = 603;
    static constexpr int UnknownAccountCode = 604;

    struct User
    {
        QString id;
        QString mobile; // calling code, "-", number
        QString email;
        QString password;
        QString nickname;
    };
    std::optional<User> findByMobile(const QString &mobile) const;
    std::optional<User> findByEmail(const QString &email) const;
    std::optional<User> findById(const QString &id) const;
    // A user that logs in with its e-mail or mobile and password (tests: a user without a mobile, say).
    void addUser(const User &user) { m_users.append(user); }
    // The next registration succeeds without a token in its reply (also GET "/sandbox/user/register-without-token").
    void registerNextWithoutToken() { m_nextRegisterWithoutToken = true; }
    // The last code sent to dest over type ("PHONE" or "EMAIL").
    std::optional<QString> lastCode(const QString &dest, const QString &type) const;
    // A trading account's password; accounts the sandbox has not seen changed start from this one.
    static constexpr const char *DefaultTradingPassword = "Mt5&Pass1";
    QString tradingPassword(const QString &accountId) const;

private:
    SandboxReply login(const SandboxRequest &request);
    SandboxReply sendCode(const SandboxRequest &request);
    SandboxReply registerUser(const SandboxRequest &request);
    SandboxReply resetPassword(const SandboxRequest &request);
    SandboxReply refreshToken(const SandboxRequest &request);
    SandboxReply userInfo(const SandboxRequest &request);
    SandboxReply updateUserInfo(const SandboxRequest &request);
    SandboxReply updateEmail(const SandboxRequest &request);
    SandboxReply updateMobile(const SandboxRequest &request);
    SandboxReply verifyCode(const SandboxRequest &request);
    // The last code sent to dest, or one that verifyCode accepted for it; an empty code never matches.
    bool codeMatches(const QString &dest, const QString &type, const QString &code) const;
    SandboxReply modifyPassword(const SandboxRequest &request);
    SandboxReply changeTradingPassword(const SandboxRequest &request);
    SandboxReply forUser(const SandboxRequest &request, const std::function<QJsonValue(const User &)> &answer);
    // The code check of register and reset; an error reply when it fails.
    std::optional<SandboxReply> checkCode(const QString &dest, const QString &type, const QString &code);
    User *userById(const QString &id);

    SandboxServer &m_server;
    Sessions m_sessions;
    QList<User> m_users;
    QMap<QString, QString> m_codes;            // "TYPE:dest" -> code
    QSet<QString> m_verified;                  // "TYPE:dest:code" that a check accepted
    QMap<QString, QString> m_tradingPasswords; // account id -> password, once changed
    int m_nextId = 200001;
    // The profile photo and the language each user saved, by user id.
    QHash<QString, QString> m_photos;
    QHash<QString, QString> m_locales;
    bool m_nextRegisterWithoutToken = false;
};
