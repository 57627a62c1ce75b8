/*
 * Serves the sandbox's account requests from a list of users held in memory. The constructor binds
 * each path to a handler, which reads its texts through param or identity and answers with an
 * envelope or an error. Login, registration and reset find the user by mobile or e-mail, while the
 * handlers for a logged-in user go through m_sessions.userOf to an id and from there to the stored
 * user. Codes tie the flows together: sendCode stores one per type and destination, checkCode uses
 * it up for registration and reset, and codeMatches only looks at it for the e-mail and mobile
 * changes. A flow that needs a code therefore starts with sendCode.
 */
#include "UserOperations.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTextStream>

namespace {
// A parameter the request lacks reads as empty text, so handlers test for emptiness; where absent
// and empty must differ, as in updateUserInfo, they ask params.contains instead.
QString param(const SandboxRequest &request, const char *key)
{
    return request.params.value(QLatin1String(key));
}

// The broker reads an account's e-mail or mobile without the blanks around it.
QString identity(const SandboxRequest &request, const char *key)
{
    return param(request, key).trimmed();
}

// The shared refusal for a request whose session names no user, and for an id that no longer leads
// to an entry in m_users.
SandboxReply sessionExpired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

QString codeKey(const QString &dest, const QString &type)
{
    return type + QLatin1Char(':') + dest;
}
} // namespace

// The handlers set here capture this, so the object must stay at its address for as long as the
// server can call them.
UserOperations::UserOperations(SandboxServer &server, Sessions sessions)
    : m_server(server)
    , m_sessions(std::move(sessions))
{
    // The values follow the field order of User: id, mobile, email, password, nickname. With both
    // a mobile and an e-mail, the demo user can log in either way. Its id lies below the first
    // value of m_nextId, so a registration does not hand it out again.
    m_users.append(User{QLatin1String(DemoUserId), QStringLiteral("49-15112345678"), QStringLiteral("demo@veltra.test"),
                        QStringLiteral("Demo&Pass1"), QStringLiteral("Demo Trader")});

    // Turns a member function into a handler. Paths whose answer needs no method of its own call
    // setHandler directly further down.
    const auto on = [this](const char *method, const char *path,
                           SandboxReply (UserOperations::*op)(const SandboxRequest &), WireInput::Params params = {}) {
        m_server.setHandler(QLatin1String(method), QLatin1String(path), std::move(params),
                            [this, op](const SandboxRequest &r) { return (this->*op)(r); });
    };
    on("PUT", "/user/auth/login", &UserOperations::login);
    // The Param lists the texts accepted as type, and sendCode branches on the same ones, so a new
    // kind of code has to be added in both places.
    on("POST", "/user/vcode/send", &UserOperations::sendCode,
       {WireInput::Param::choice(QStringLiteral("type"), {QStringLiteral("PHONE"), QStringLiteral("EMAIL")})});
    on("POST", "/user/auth/register", &UserOperations::registerUser);
    on("PUT", "/user/auth/password/reset", &UserOperations::resetPassword);
    on("PUT", "/user/auth/token/refresh", &UserOperations::refreshToken);
    on("GET", "/user/info", &UserOperations::userInfo);
    on("PUT", "/user/info/update", &UserOperations::updateUserInfo);
    on("PUT", "/user/info/update/email", &UserOperations::updateEmail);
    on("PUT", "/user/info/update/mobile", &UserOperations::updateMobile);
    on("PUT", "/user/vcode/verify", &UserOperations::verifyCode);
    // The regions open to the user; the broker marks the one the user registered in.
    m_server.setHandler(
        QStringLiteral("GET"), QStringLiteral("/user/region/available"), [this](const SandboxRequest &r) {
            // The list is the same for each user, so the User goes unused; going through forUser
            // is what refuses a request without a session.
            return forUser(r, [](const User &) {
                QJsonArray regions;
                for (const auto &[code, desc, phone, mark] :
                     {std::tuple{"JP", "Japan", "81", true}, std::tuple{"SG", "Singapore", "65", false},
                      std::tuple{"AU", "Australia", "61", false}, std::tuple{"GB", "United Kingdom", "44", false}})
                    regions.append(QJsonObject{{QStringLiteral("code"), QLatin1String(code)},
                                               {QStringLiteral("desc"), QLatin1String(desc)},
                                               {QStringLiteral("phoneCode"), QLatin1String(phone)},
                                               {QStringLiteral("selectFlag"), mark}});
                return regions;
            });
        });
    on("PUT", "/user/auth/password/modify", &UserOperations::modifyPassword);
    on("PUT", "/trade/account/password/change", &UserOperations::changeTradingPassword);
    // Another fixed answer behind the session check. The object the lambda returns becomes a
    // QJsonValue through the function type forUser takes.
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/follow/master/mine"), [this](const SandboxRequest &r) {
        return forUser(r, [](const User &) {
            return QJsonObject{{QStringLiteral("autoFollowFlag"), false}, {QStringLiteral("master"), false}};
        });
    });
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/user/vip"), [this](const SandboxRequest &r) {
        return forUser(r, [](const User &) {
            return QJsonObject{
                {QStringLiteral("vip"), false}, {QStringLiteral("trial"), false}, {QStringLiteral("trialEndTime"), 0}};
        });
    });
    // The data of this reply is a bare boolean, not an object, so it is wrapped as a QJsonValue
    // explicitly.
    m_server.setHandler(
        QStringLiteral("GET"), QStringLiteral("/front/message/unread"),
        [this](const SandboxRequest &r) { return forUser(r, [](const User &) { return QJsonValue(true); }); });
    m_server.setHandler(
        QStringLiteral("GET"), QStringLiteral("/redpackage/canReceive"), [this](const SandboxRequest &r) {
            return forUser(r, [](const User &) { return QJsonObject{{QStringLiteral("canReceive"), true}}; });
        });
    m_server.setHandler(
        QStringLiteral("GET"), QStringLiteral("/activity/answer/answerStatus"),
        [this](const SandboxRequest &r) { return forUser(r, [](const User &) { return QJsonValue(false); }); });

    // Test controls.
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/sandbox/vcode"), [this](const SandboxRequest &r) {
        const auto code = lastCode(r.query.queryItemValue(QStringLiteral("dest"), QUrl::FullyDecoded),
                                   r.query.queryItemValue(QStringLiteral("type")));
        if (!code)
            return SandboxReply::error(404, QStringLiteral("No code was sent there"));
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("code"), *code}});
    });
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/sandbox/user/register-without-token"),
                        [this](const SandboxRequest &) {
                            // Works for one registration: registerUser clears the flag once it has
                            // left out the token.
                            m_nextRegisterWithoutToken = true;
                            return SandboxReply::envelope(QJsonValue(true));
                        });
}

// Returns a copy, so changes to it do not reach m_users; use userById to write. An empty mobile
// finds nobody, which matters because a user registered by e-mail is stored with an empty one and
// would otherwise match.
std::optional<UserOperations::User> UserOperations::findByMobile(const QString &mobile) const
{
    for (const User &user : m_users)
        if (!mobile.isEmpty() && user.mobile == mobile)
            return user;
    return std::nullopt;
}

std::optional<UserOperations::User> UserOperations::findByEmail(const QString &email) const
{
    for (const User &user : m_users)
        if (!email.isEmpty() && user.email.compare(email, Qt::CaseInsensitive) == 0)
            return user;
    return std::nullopt;
}

std::optional<UserOperations::User> UserOperations::findById(const QString &id) const
{
    for (const User &user : m_users)
        if (user.id == id)
            return user;
    return std::nullopt;
}

// Gives nothing when no code was sent for this pair or checkCode has already used it up. Looking
// does not remove the code.
std::optional<QString> UserOperations::lastCode(const QString &dest, const QString &type) const
{
    const auto it = m_codes.find(codeKey(dest, type));
    if (it == m_codes.end())
        return std::nullopt;
    return *it;
}

// The writable counterpart of findById. The pointer leads into m_users and may dangle once a user
// is appended, so use it within one handler and do not keep it.
UserOperations::User *UserOperations::userById(const QString &id)
{
    for (User &user : m_users)
        if (user.id == id)
            return &user;
    return nullptr;
}

SandboxReply UserOperations::login(const SandboxRequest &request)
{
    const QString email = identity(request, "email");
    // The e-mail wins when both are sent. With neither, findByMobile gets an empty text, finds
    // nobody, and the reply is UnknownAccountCode.
    const auto user = email.isEmpty() ? findByMobile(identity(request, "mobile")) : findByEmail(email);
    if (!user)
        return SandboxReply::error(UnknownAccountCode, QStringLiteral("This account is not registered"));
    // The password is compared as sent, without the trimming identity does, so blanks at its ends
    // count.
    if (param(request, "password") != user->password)
        return SandboxReply::error(WrongPasswordCode, QStringLiteral("Incorrect password"));
    return SandboxReply::envelope(
        QJsonObject{{QStringLiteral("token"), m_sessions.open(user->id)}, {QStringLiteral("userId"), user->id}});
}

// Asks for neither a session nor a known user, because a registration needs its code before the
// account exists.
SandboxReply UserOperations::sendCode(const SandboxRequest &request)
{
    const QString dest = param(request, "dest");
    const QString type = param(request, "type");
    if (type == QLatin1String("EMAIL")) {
        // Refusing blanks also keeps the stored key equal to the one registerUser and
        // resetPassword look up, since they trim the address first.
        if (!dest.contains(QLatin1Char('@')) || dest.contains(QLatin1Char(' ')))
            return SandboxReply::error(1101, QStringLiteral("Please enter the correct email address"));
    } else if (type == QLatin1String("PHONE")) {
        // The form is calling code, "-", number. "49-15112345678" splits into two parts of digits;
        // "49-151-123" gives three parts and "-123" an empty first one, so both are refused.
        const QStringList parts = dest.split(QLatin1Char('-'));
        static const QRegularExpression digits(QStringLiteral("^\\d+$"));
        if (parts.size() != 2 || !digits.match(parts[0]).hasMatch() || !digits.match(parts[1]).hasMatch())
            return SandboxReply::error(1102, QStringLiteral("Please input the correct mobile phone number"));
    } else {
        return SandboxReply::error(400, QStringLiteral("Unknown code type"));
    }
    // The upper bound is exclusive: the code runs from 1000 to 9999 and so has four digits with no
    // leading zero.
    const QString code = QString::number(QRandomGenerator::global()->bounded(1000, 10000));
    // Replaces an earlier code for the same type and destination, so lastCode gives the newest.
    m_codes.insert(codeKey(dest, type), code);
    // Nothing is really sent: the log (and /sandbox/vcode) tells whoever tries the app.
    QTextStream(stdout) << "orvantis-sandbox: verification code for " << type << ' ' << dest << ": " << code
                        << Qt::endl;
    return SandboxReply::envelope(QJsonValue());
}

// An empty result means the code was right; a value is the refusal to send back. A right code is
// removed and works once, while a wrong try leaves the stored one in place for another attempt.
std::optional<SandboxReply> UserOperations::checkCode(const QString &dest, const QString &type, const QString &code)
{
    const auto sent = lastCode(dest, type);
    if (!sent || *sent != code)
        return SandboxReply::error(1103, QStringLiteral("The verification code is wrong or has expired"));
    m_codes.remove(codeKey(dest, type));
    return std::nullopt;
}

// The checks run from the destination through the existing account and the code to the password,
// and the user is stored after the last of them, so a refused request adds nobody.
SandboxReply UserOperations::registerUser(const SandboxRequest &request)
{
    const QString type = param(request, "type");
    const bool byEmail = type == QLatin1String("EMAIL");
    const QString dest = byEmail ? identity(request, "email") : identity(request, "mobile");
    // A type other than EMAIL reads the mobile above, so it has to be PHONE to get past this line.
    if (dest.isEmpty() || (!byEmail && type != QLatin1String("PHONE")))
        return SandboxReply::error(400, QStringLiteral("mobile or email is required"));
    // Comes before checkCode so that a refusal for an existing account does not use up the code.
    if (byEmail ? findByEmail(dest).has_value() : findByMobile(dest).has_value())
        return SandboxReply::error(605, QStringLiteral("This account is already registered"));
    if (const auto refused = checkCode(dest, type, param(request, "verificationCode")))
        return *refused;
    const QString password = param(request, "password");
    // Both ends are allowed: 8 and 24 characters pass, 7 and 25 do not. The code is already used
    // up by now, so another try needs a new one.
    if (password.size() < 8 || password.size() > 24)
        return SandboxReply::error(1104, QStringLiteral("The password does not follow the rule"));
    User user;
    // The first registration gets "200001", the next "200002"; the nickname is built from the same
    // id, as "Trader 200001".
    user.id = QString::number(m_nextId++);
    user.password = password;
    (byEmail ? user.email : user.mobile) = dest;
    user.nickname = QStringLiteral("Trader %1").arg(user.id);
    // The user is stored before a session is opened, so the id behind the token can be found by
    // userById from the first request on.
    m_users.append(user);
    // The account exists by now even when the reply leaves out the token; the user can still log
    // in with the password just set.
    if (m_nextRegisterWithoutToken) {
        m_nextRegisterWithoutToken = false;
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("userId"), user.id}});
    }
    return SandboxReply::envelope(
        QJsonObject{{QStringLiteral("token"), m_sessions.open(user.id)}, {QStringLiteral("userId"), user.id}});
}

SandboxReply UserOperations::resetPassword(const SandboxRequest &request)
{
    const QString type = param(request, "type");
    const bool byEmail = type == QLatin1String("EMAIL");
    const QString dest = byEmail ? identity(request, "email") : identity(request, "mobile");
    // A type other than EMAIL is looked up as a mobile. An unknown type still fails in checkCode,
    // as sendCode stores codes under EMAIL and PHONE alone.
    const auto user = byEmail ? findByEmail(dest) : findByMobile(dest);
    if (!user)
        return SandboxReply::error(UnknownAccountCode, QStringLiteral("This account is not registered"));
    if (const auto refused = checkCode(dest, type, param(request, "verificationCode")))
        return *refused;
    // The user found above is a copy, so the new password is written through userById. The pointer
    // needs no check: the id has just come from the same list.
    userById(user->id)->password = param(request, "password");
    return SandboxReply::envelope(QJsonValue());
}

SandboxReply UserOperations::refreshToken(const SandboxRequest &request)
{
    const auto id = m_sessions.userOf(request);
    if (!id)
        return sessionExpired();
    // The id was read first because it comes from the session being closed here. The reply's data
    // is the new token itself, not an object as in login.
    m_sessions.close(request);
    return SandboxReply::envelope(m_sessions.open(*id));
}

SandboxReply UserOperations::userInfo(const SandboxRequest &request)
{
    // User has no separate name, so the nickname fills both fields. The region is fixed, the
    // identity fields are empty because nothing here stores them, and the photo is empty until
    // updateUserInfo saves one.
    return forUser(request, [this](const User &user) {
        return QJsonObject{{QStringLiteral("id"), user.id},
                           {QStringLiteral("nickname"), user.nickname},
                           {QStringLiteral("name"), user.nickname},
                           {QStringLiteral("mobile"), user.mobile},
                           {QStringLiteral("email"), user.email},
                           {QStringLiteral("profilePhoto"), m_photos.value(user.id)},
                           {QStringLiteral("regionCode"), QStringLiteral("DE")},
                           {QStringLiteral("regionDesc"), QStringLiteral("Germany")},
                           {QStringLiteral("identifacationNo"), QString()},
                           {QStringLiteral("identificationType"), QString()},
                           {QStringLiteral("documentNo"), QString()},
                           {QStringLiteral("documentType"), QString()}};
    });
}

// For answers that read the user and cannot fail: the callback returns data and has no way to
// refuse. Handlers that write or refuse, such as updateEmail, repeat the lookup themselves to get
// a writable user.
SandboxReply UserOperations::forUser(const SandboxRequest &request,
                                     const std::function<QJsonValue(const User &)> &answer)
{
    const auto id = m_sessions.userOf(request);
    User *user = id ? userById(*id) : nullptr;
    if (!user)
        return sessionExpired();
    return SandboxReply::envelope(answer(*user));
}

SandboxReply UserOperations::updateUserInfo(const SandboxRequest &request)
{
    const auto id = m_sessions.userOf(request);
    User *user = id ? userById(*id) : nullptr;
    if (!user)
        return sessionExpired();
    // A field is changed when the request carries it and left alone when it does not. The nickname
    // comes first because it is the one that can be refused; at that point neither photo nor
    // locale has been written.
    if (request.params.contains(QStringLiteral("nickname"))) {
        const QString nickname = param(request, "nickname");
        if (nickname.trimmed().isEmpty())
            return SandboxReply::error(400, QStringLiteral("The nickname cannot be empty"));
        // Trimming served the test for blanks alone; the nickname is stored as sent.
        user->nickname = nickname;
    }
    if (request.params.contains(QStringLiteral("profilePhoto")))
        m_photos.insert(user->id, param(request, "profilePhoto"));
    if (request.params.contains(QStringLiteral("locale")))
        m_locales.insert(user->id, param(request, "locale"));
    return SandboxReply::envelope(QJsonValue());
}

SandboxReply UserOperations::modifyPassword(const SandboxRequest &request)
{
    const auto id = m_sessions.userOf(request);
    User *user = id ? userById(*id) : nullptr;
    if (!user)
        return sessionExpired();
    // The old password is checked before the new one is looked at, so a request wrong in both ways
    // is told about the old one.
    if (param(request, "oldPassword") != user->password)
        return SandboxReply::error(UnknownAccountCode, QStringLiteral("The old password is incorrect"));
    const QString fresh = param(request, "newPassword");
    if (fresh.isEmpty())
        return SandboxReply::error(400, QStringLiteral("The new password cannot be empty"));
    user->password = fresh;
    // A changed password ends the session: the user logs in again with the new one.
    m_sessions.close(request);
    return SandboxReply::envelope(QJsonValue());
}

// The map holds changed passwords alone; an account id without an entry, even one never seen
// before, has the default.
QString UserOperations::tradingPassword(const QString &accountId) const
{
    return m_tradingPasswords.value(accountId, QLatin1String(DefaultTradingPassword));
}

SandboxReply UserOperations::changeTradingPassword(const SandboxRequest &request)
{
    if (!m_sessions.userOf(request))
        return sessionExpired();
    const QString accountId = param(request, "accountId");
    if (accountId.isEmpty())
        return SandboxReply::error(400, QStringLiteral("accountId is required"));
    // Compared through tradingPassword, so the first change of an account must give
    // DefaultTradingPassword as the old one.
    if (param(request, "oldPassword") != tradingPassword(accountId))
        return SandboxReply::error(400, QStringLiteral("The old password is incorrect"));
    const QString fresh = param(request, "newPassword");
    if (fresh.isEmpty())
        return SandboxReply::error(400, QStringLiteral("The new password cannot be empty"));
    m_tradingPasswords.insert(accountId, fresh);
    return SandboxReply::envelope(QStringLiteral("Password changed"));
}

// The address is written after the last check, so a refusal leaves the user as it was. The codes
// are compared with codeMatches, which does not remove them, so the same codes still work when the
// request is sent again.
SandboxReply UserOperations::updateEmail(const SandboxRequest &request)
{
    const auto id = m_sessions.userOf(request);
    User *user = id ? userById(*id) : nullptr;
    if (!user)
        return sessionExpired();
    const QString email = param(request, "email");
    if (!email.contains(QLatin1Char('@')))
        return SandboxReply::error(400, QStringLiteral("Please enter the correct email address"));
    const QString code = param(request, "newEmailCode");
    // The code went to the new address, or (when changing it) to the current one.
    const bool sent = codeMatches(email, QStringLiteral("EMAIL"), code) ||
                      (!user->email.isEmpty() && codeMatches(user->email, QStringLiteral("EMAIL"), code));
    if (!sent)
        return SandboxReply::error(630, QStringLiteral("Verification code error"));
    // Codes of the current address and of the mobile are checked when they come.
    const QString oldCode = param(request, "oldEmailCode");
    // A code sent for a user without an e-mail is refused too, because codeMatches takes no empty
    // destination.
    if (!oldCode.isEmpty() && !codeMatches(user->email, QStringLiteral("EMAIL"), oldCode))
        return SandboxReply::error(631, QStringLiteral("The code of the current email is wrong"));
    const QString mobileCode = param(request, "mobileCode");
    if (!mobileCode.isEmpty() && !codeMatches(user->mobile, QStringLiteral("PHONE"), mobileCode))
        return SandboxReply::error(631, QStringLiteral("The code of the mobile is wrong"));
    // Finding the user itself is fine: as the search ignores case, this lets users change the
    // letter case of their own address.
    const auto owner = findByEmail(email);
    if (owner && owner->id != user->id)
        return SandboxReply::error(400, QStringLiteral("This email address is already in use"));
    user->email = email;
    return SandboxReply::envelope(QJsonValue());
}

bool UserOperations::codeMatches(const QString &dest, const QString &type, const QString &code) const
{
    if (code.isEmpty() || dest.isEmpty())
        return false;
    // Comparing the optional with code is false when nothing was sent. The second half accepts a
    // code confirmed earlier by verifyCode, kept as "PHONE:49-151:1234", so it still counts after
    // a newer one has replaced it in m_codes.
    return lastCode(dest, type) == code || m_verified.contains(codeKey(dest, type) + QLatin1Char(':') + code);
}

SandboxReply UserOperations::verifyCode(const SandboxRequest &request)
{
    const QString dest = param(request, "dest");
    const QString type = param(request, "type");
    const QString code = param(request, "verificationCode");
    if (!codeMatches(dest, type, code))
        return SandboxReply::error(631, QStringLiteral("Verification code error"));
    // Remembers the accepted code for a later updateEmail or updateMobile. The entry in m_codes
    // stays, so checkCode can still take the same code.
    m_verified.insert(codeKey(dest, type) + QLatin1Char(':') + code);
    return SandboxReply::envelope(QJsonValue());
}

// Stricter than updateEmail: the codes of the current mobile and e-mail are required whenever the
// user has them, not just checked when sent. A user registered by e-mail has no mobile yet and
// needs the codes of the new number and the e-mail. The number is written after the last check.
SandboxReply UserOperations::updateMobile(const SandboxRequest &request)
{
    const auto id = m_sessions.userOf(request);
    User *user = id ? userById(*id) : nullptr;
    if (!user)
        return sessionExpired();
    const QString mobile = param(request, "mobile");
    // The same form sendCode demands, in one pattern. A number of another form could not have
    // received a code.
    static const QRegularExpression form(QStringLiteral("^\\d+-\\d+$"));
    if (!form.match(mobile).hasMatch())
        return SandboxReply::error(1102, QStringLiteral("Please input the correct mobile phone number"));
    if (!codeMatches(mobile, QStringLiteral("PHONE"), param(request, "newMobileCode")))
        return SandboxReply::error(630, QStringLiteral("Verification code error"));
    // Replacing a mobile needs its code; a user with an e-mail confirms there too.
    if (!user->mobile.isEmpty() && !codeMatches(user->mobile, QStringLiteral("PHONE"), param(request, "oldMobileCode")))
        return SandboxReply::error(631, QStringLiteral("The code of the current mobile is wrong"));
    if (!user->email.isEmpty() && !codeMatches(user->email, QStringLiteral("EMAIL"), param(request, "emailCode")))
        return SandboxReply::error(631, QStringLiteral("The code of the email is wrong"));
    const auto owner = findByMobile(mobile);
    if (owner && owner->id != user->id)
        return SandboxReply::error(400, QStringLiteral("This mobile number is already in use"));
    user->mobile = mobile;
    return SandboxReply::envelope(QJsonValue());
}
