#pragma once

#include "ShellHooks.h"

#include <QObject>

#include <optional>

// The user's welcome-bonus figures as far as the shell reads them (whether the first deposit is made), loaded at
// start and after each login; dropped at logout. Answers the shell's bonus information hook.
class BonusInfoWiring : public QObject, public BonusInfoHook
{
    Q_OBJECT
public:
    explicit BonusInfoWiring(QObject *parent = nullptr);

    void touch() override;
    std::optional<bool> finishFirstDeposit() const override { return m_finishFirstDeposit; }

private:
    void load();

    std::optional<bool> m_finishFirstDeposit;
    bool m_touched = false;
    int m_generation = 0;
};
