#include "UserSession.h"

#include "StoredUserSession.h"

namespace {
std::unique_ptr<UserSession> &instance()
{
    static std::unique_ptr<UserSession> session;
    return session;
}
} // namespace

UserSession &UserSession::shared()
{
    auto &session = instance();
    if (!session)
        session = std::make_unique<StoredUserSession>();
    return *session;
}

void UserSession::setShared(std::unique_ptr<UserSession> session)
{
    instance() = std::move(session);
}
