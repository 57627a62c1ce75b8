#pragma once

#include "CustomerChatVisit.h"

#include <QString>

// The customer-chat SDK.
class CustomerChatSdk
{
public:
    virtual ~CustomerChatSdk() = default;
    virtual void setLicenseId(const QString &licenseId) = 0;
    virtual void setChatDelegate(bool set) = 0;
    // Opens the chat window for the visit.
    virtual void presentChat(const CustomerChatVisit &visit) = 0;
    // The signed-in session ended: nothing of its conversation is shown to whoever opens the chat next.
    virtual void clearSession() = 0;
};
