#pragma once

#include "RewardOperations.h"
#include "SandboxServer.h"

#include <QHash>
#include <QJsonObject>

class ApiOperations;

// The cashback page, read from the user's book: what the pot holds now (all of it can be exchanged), what it paid
// out, the user's own and the friends' cashback, this month's lots, and the recommended tasks. An exchange moves the
// pot into the balance as cash.
// Test hooks on the demo user: POST /sandbox/cashback/convertible?amount=0.01, /sandbox/cashback/fail?on=1|0.
class CashbackOperations
{
public:
    CashbackOperations(SandboxServer &server, ApiOperations &api, RewardOperations &rewards,
                       std::function<qint64()> now = {});
    // Whether the user's identity is verified (unset: always).
    std::function<bool(const QString &userId)> identityVerified;

    // The page's figures ("bonus", "withdrawBonus", "convertibleBonus", "myBonus", "cumulativeHandMonth", ...).
    QJsonObject figures(const QString &userId) const;

private:
    ApiOperations &m_api;
    RewardOperations &m_rewards;
    std::function<qint64()> m_now;
    bool m_failing = false;
};
