#pragma once

#include <QString>

// What the account manager needs of the signed-in session. Login and logout arrive as the notification
// "loginStateChangedNotification"; the manager then reads the state here.
class AccountSession
{
public:
    virtual ~AccountSession() = default;
    virtual bool isLoggedIn() const = 0;
    virtual QString userId() const = 0;
};
