#pragma once

#include "UserSession.h"

// The session as the secure store holds it: a token and no loaded user.
class StoredUserSession : public UserSession
{
public:
    StoredUserSession();

    QString token() const override { return m_token; }
    std::optional<SessionUser> user() const override { return std::nullopt; }

private:
    QString m_token;
};
