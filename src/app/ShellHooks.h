#pragma once

#include <QString>

#include <functional>
#include <optional>

class AttributionSdk;
class CustomerChatSdk;

// What the shell reads from features that later parts of the app build. The composition root hands the owners it
// has; a hook left empty is reported at launch as missing and answers with the state of a fresh install.

// The trading accounts (AccountManager).
class AccountsHook
{
public:
    virtual ~AccountsHook() = default;
    virtual void start() = 0;
    // The notice runs after every account-list reply and after logout.
    virtual void addListener(std::function<void()> accountListNotice) = 0;
    // The first account's group id, "" without accounts.
    virtual QString firstAccountGroupId() const = 0;
    // The identity status text of the KYC info; none while not loaded.
    virtual std::optional<QString> kycStatus() const = 0;
};

// The bonus information holder (BonusInfoManager).
class BonusInfoHook
{
public:
    virtual ~BonusInfoHook() = default;
    // Creates the holder (its first use).
    virtual void touch() = 0;
    // finishFirstDeposit of the loaded bonus information; none until it has loaded.
    virtual std::optional<bool> finishFirstDeposit() const = 0;
};

// Non-owning: the root keeps the owners alive for the whole run.
struct ShellHooks
{
    AccountsHook *accounts = nullptr;
    BonusInfoHook *bonusInfo = nullptr;
    // Attribution analytics by event name.
    AttributionSdk *analytics = nullptr;
    CustomerChatSdk *chat = nullptr;
};
