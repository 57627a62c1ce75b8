#pragma once

#include "class/account/manager/AccountManagerDelegate.h"
#include "class/invite/model/IntroducerModel.h"

#include <QObject>

class AccountManager;

#include <functional>
#include <optional>

// Works out the one next step of the welcome journey from the login state and the welcome-bonus figures, keeps it,
// and posts "introducerChangedNotification" after every recomputation. It recomputes after reloading the figures
// when the login state changes and when the account manager has loaded the accounts, the identity state or the
// account-opening information.
class IntroducerManager : public QObject, public AccountManagerDelegate
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Opens a step's app link through the router.
        std::function<void(const QString &link)> openLink;
        // Opens the identity verification (the identity step).
        std::function<void()> openIdentityVerification;
    };
    static void install(Hooks hooks);
    static const Hooks &hooks();

    static IntroducerManager &shared();
    ~IntroducerManager() override;

    const std::optional<IntroducerModel> &model() const { return m_model; }
    // Recomputes the step (no request of its own), posts the notification, then runs completion.
    void updateIntroducer(std::function<void()> completion = {});
    // Reloads the figures, then recomputes.
    void loginStateChanged();
    // Joins the listeners of the current account manager (once per manager).
    void listenToAccounts();

    void accountListDidChange() override {}
    void accountStateDidChange() override;
    void identityInfoDidChange() override {}
    void capitalDidChange(const std::optional<CapitalModel> &) override {}
    void positionsDidChange(const QList<PositionModel> &) override {}
    void positionDidUpdate(const PositionModel &) override {}

private:
    IntroducerManager();
    std::optional<IntroducerModel> m_model;
    AccountManager *m_accounts = nullptr;
};
