#pragma once

#include "RewardOperations.h"
#include "SandboxServer.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>

#include <functional>

class ApiOperations;

// Invitations, kept per user: the user's invite code and link, the inviter the user bound (codes "ANNA2024" and
// "LEE77" belong to other users; the user's own code is refused), invited friends with their two reward steps,
// each month's friends and cash, the month's credits (the cash flows), the cash that can be claimed now, and the
// invitee coupons, which live among the user's coupons in the rewards desk (so "/redpackage/get" collects them).
// Test hooks on the demo user: POST /sandbox/invite/fail?list=friends|invitees|history|flows|summary&on=1|0,
// /sandbox/invite/claimable?cash=12.5.
class InviteOperations
{
public:
    InviteOperations(SandboxServer &server, ApiOperations &api, RewardOperations &rewards,
                     std::function<qint64()> now = {});
    // The user's cashback as the cashback page shows it, and whether its identity is verified (unset: fixed figures).
    std::function<QString(const QString &userId)> cashBackTotal;
    std::function<bool(const QString &userId)> identityVerified;

    struct Desk
    {
        QString inviteCode;
        QString inviterNickname; // empty: not bound
        QList<QJsonObject> invitees;
        QMap<QString, QList<QJsonObject>> monthFriends; // "yyyy-MM" -> friends of the month
        QMap<QString, QList<QJsonObject>> monthFlows;   // "yyyy-MM" -> credits, newest first
        QString monthCanReceiveCash;
        QString receivedCash;
    };
    Desk &desk(const QString &userId);
    void setListFailing(const QString &list, bool failing);

private:
    Desk makeDesk(const QString &userId);
    // All the cash bonus the invitations earned.
    static QString cashBonusEarned(const Desk &desk);
    QString monthText(int monthsAgo) const;

    ApiOperations &m_api;
    RewardOperations &m_rewards;
    std::function<qint64()> m_now;
    QHash<QString, Desk> m_desks;
    QSet<QString> m_failing;
    QHash<QString, int> m_slowMs;
};
