#pragma once

#include "class/account/model/CapitalModel.h"
#include "class/trade/model/PositionModel.h"

#include <QList>

#include <memory>
#include <optional>

// The account manager's listener. The manager holds listeners weakly: once a listener is destroyed it is skipped
// and dropped, so a listener that forgets to leave is never called after its end.
class AccountManagerDelegate
{
public:
    AccountManagerDelegate() = default;
    AccountManagerDelegate(const AccountManagerDelegate &) = delete;
    AccountManagerDelegate &operator=(const AccountManagerDelegate &) = delete;
    virtual ~AccountManagerDelegate() = default;

    virtual void accountListDidChange() = 0;
    virtual void accountStateDidChange() = 0;
    virtual void identityInfoDidChange() = 0;
    virtual void capitalDidChange(const std::optional<CapitalModel> &capital) = 0;
    virtual void positionsDidChange(const QList<PositionModel> &positions) = 0;
    virtual void positionDidUpdate(const PositionModel &position) = 0;

    // The manager's weak handle on this listener; expires with it.
    std::weak_ptr<AccountManagerDelegate *> listenerToken() const { return m_token; }

private:
    std::shared_ptr<AccountManagerDelegate *> m_token = std::make_shared<AccountManagerDelegate *>(this);
};
