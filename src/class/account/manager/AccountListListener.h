#pragma once

#include "AccountManagerDelegate.h"

#include <functional>

// A listener that answers only the first notice (the account list changed). Keep it as a member: it leaves the
// manager's list with its owner.
class AccountListListener : public AccountManagerDelegate
{
public:
    explicit AccountListListener(std::function<void()> changed = {})
        : m_changed(std::move(changed))
    {}
    void setHandler(std::function<void()> changed) { m_changed = std::move(changed); }

    void accountListDidChange() override
    {
        if (m_changed)
            m_changed();
    }
    void accountStateDidChange() override {}
    void identityInfoDidChange() override {}
    void capitalDidChange(const std::optional<CapitalModel> &) override {}
    void positionsDidChange(const QList<PositionModel> &) override {}
    void positionDidUpdate(const PositionModel &) override {}

private:
    std::function<void()> m_changed;
};
