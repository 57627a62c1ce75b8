#pragma once

#include "ShellHooks.h"

#include "class/account/manager/AccountListListener.h"
#include "class/account/manager/AccountManager.h"

#include <QObject>

class AttributionSdk;
class RouteScreens;

#include <memory>
#include <vector>

// Installs the account manager: the session it reads, the market channel it follows, the screens its orders
// show, and what the shell, the request road and the bridges read of it. Answers the shell's accounts hook.
// The KYC screens and the account analytics are installed with it, whoever answers the hook.
// At logout the manager itself drops the accounts, capital, positions, KYC and opening information.
class AccountsWiring : public QObject, public AccountsHook
{
    Q_OBJECT
public:
    explicit AccountsWiring(QObject *parent = nullptr);
    ~AccountsWiring() override;

    AccountManager &manager() const { return *m_manager; }

    void start() override;
    void addListener(std::function<void()> accountListNotice) override;
    QString firstAccountGroupId() const override;
    std::optional<QString> kycStatus() const override;

    // The kit's popups and indicators for orders.
    static AccountOrderUi orderUi();

    static void installScreens(RouteScreens &screens);
    static void installServices(AttributionSdk *analytics);
    static void uninstall();

private:
    std::unique_ptr<AccountSession> m_session;
    std::unique_ptr<AccountManager> m_manager;
    std::vector<std::unique_ptr<AccountListListener>> m_notices;
};
