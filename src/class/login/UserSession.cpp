/*
 * Hands out the session in use: the one held in replacement() if there is one, else the user
 * manager.
 */
#include "UserSession.h"

#include "manager/UserManager.h"

namespace {
std::unique_ptr<UserSession> &replacement()
{
    static std::unique_ptr<UserSession> session;
    return session;
}
} // namespace

UserSession &UserSession::shared()
{
    if (auto &session = replacement())
        return *session;
    return UserManager::shared();
}

void UserSession::setShared(std::unique_ptr<UserSession> session)
{
    replacement() = std::move(session);
}
