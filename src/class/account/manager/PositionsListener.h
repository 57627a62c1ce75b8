#pragma once

#include "AccountManagerDelegate.h"

#include <functional>

// A listener that answers only the open positions' changes. Keep it as a member: it leaves the manager's list with
// its owner.
class PositionsListener : public AccountManagerDelegate
{
public:
    explicit PositionsListener(std::function<void(const QList<PositionModel> &)> changed)
        : m_changed(std::move(changed))
    {}

    void accountListDidChange() override {}
    void accountStateDidChange() override {}
    void identityInfoDidChange() override {}
    void capitalDidChange(const std::optional<CapitalModel> &) override {}
    void positionsDidChange(const QList<PositionModel> &positions) override
    {
        if (m_changed)
            m_changed(positions);
    }
    void positionDidUpdate(const PositionModel &) override {}

private:
    std::function<void(const QList<PositionModel> &)> m_changed;
};
