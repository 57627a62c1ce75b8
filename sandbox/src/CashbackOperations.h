#pragma once

#include "RewardOperations.h"
#include "SandboxServer.h"

#include <QHash>
#include <QJsonObject>

class ApiOperations;

// The cashback figures, kept per user beside the rewards desk: the bonus totals, the amount that can be exchanged
// now (an exchange moves it into the exchange records), this month's lots and the recommended tasks.
// Test hooks on the demo user: POST /sandbox/cashback/convertible?amount=0.01, /sandbox/cashback/fail?on=1|0.
class CashbackOperations
{
public:
    CashbackOperations(SandboxServer &server, ApiOperations &api, RewardOperations &rewards,
                       std::function<qint64()> now = {});
    // Whether the user's identity is verified (unset: always).
    std::function<bool(const QString &userId)> identityVerified;

    struct Figures
    {
        QString bonus = QStringLiteral("86.5");
        QString withdrawBonus = QStringLiteral("1234.5");
        QString convertibleBonus = QStringLiteral("25");
        QString myBonus = QStringLiteral("40.25");
        QString cumulativeHandMonth = QStringLiteral("3.2");
        QString stageMoney = QStringLiteral("500");
    };
    Figures &figures(const QString &userId) { return m_figures[userId]; }

private:
    ApiOperations &m_api;
    RewardOperations &m_rewards;
    std::function<qint64()> m_now;
    QHash<QString, Figures> m_figures;
    bool m_failing = false;
};
