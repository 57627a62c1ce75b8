/*
 * Finds the process-wide session by trying a replacement object, then an installed provider
 * function, then a fixed signed-out session, so shared() has a session to return even before
 * anything is installed. The first two live in function-local statics, created on first use.
 */
#include "tool/session/UserSession.h"

namespace {
std::unique_ptr<UserSession> &replacement()
{
    static std::unique_ptr<UserSession> session;
    return session;
}

std::function<UserSession &()> &source()
{
    static std::function<UserSession &()> installed;
    return installed;
}

class SignedOutSession : public UserSession
{
public:
    QString token() const override { return {}; }
    std::optional<SessionUser> user() const override { return std::nullopt; }
};
} // namespace

UserSession &UserSession::shared()
{
    if (auto &session = replacement())
        return *session;
    if (const auto &installed = source())
        return installed();
    static SignedOutSession signedOut;
    return signedOut;
}

void UserSession::install(std::function<UserSession &()> session)
{
    source() = std::move(session);
}

void UserSession::setShared(std::unique_ptr<UserSession> session)
{
    // Destroys the previous replacement, so references to it obtained from shared() must not be
    // used afterwards.
    replacement() = std::move(session);
}
