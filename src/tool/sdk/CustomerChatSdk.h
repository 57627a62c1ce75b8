#pragma once

#include <QString>

// The customer-chat SDK.
class CustomerChatSdk
{
public:
    virtual ~CustomerChatSdk() = default;
    virtual void setLicenseId(const QString &licenseId) = 0;
    virtual void setChatDelegate(bool set) = 0;
};
