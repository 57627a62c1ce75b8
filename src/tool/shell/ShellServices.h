#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// What the app shell reads from and hands to the screens and managers that later parts of the app build. Each
// owner fills its hooks at start-up; an empty hook answers with the state of a fresh install (no identity data,
// no bonus information, no accounts) and does nothing.
class ShellServices
{
public:
    static ShellServices &shared();

    // Screens: the centred toast over the front-most screen.
    std::function<void(const QString &text)> showToast;
    // Accounts: the identity status text of the KYC info (none when not loaded), the first account's group id,
    // AccountManager.start.
    std::function<std::optional<QString>()> kycStatus;
    std::function<QString()> firstAccountGroupId;
    std::function<void()> startAccountManager;
    // Joins the account manager's listeners; the notice runs after every account-list reply and after logout.
    std::function<void(std::function<void()> accountListNotice)> addAccountListener;
    // Rewards: finishFirstDeposit of the loaded bonus information (none until it has loaded).
    std::function<std::optional<bool>()> finishFirstDeposit;
    // Launch: the quote-list display settings and the bonus holder are created here.
    std::function<void()> touchQuotationSettings;
    std::function<void()> touchBonusInfo;
    // Attribution analytics by event name.
    std::function<void(const QString &name, const QVariantMap &values)> logAnalyticsEvent;

    void toast(const QString &text) const;
    std::optional<QString> currentKycStatus() const;
    QString currentGroupId() const;
    std::optional<bool> currentFinishFirstDeposit() const;
    void analyticsEvent(const QString &name, const QVariantMap &values = {}) const;

    // Back to empty hooks (tests).
    void reset();
};
