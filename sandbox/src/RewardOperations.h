#pragma once

#include "SandboxServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>

#include <functional>

class ApiOperations;

// Vouchers and rewards, kept per user: the new-user voucher, the welcome-bonus figures, coupons (red packages) to
// receive, points movements and cashback credits and exchanges. A coupon past its expiry is archived as expired.
// Test hooks act on the demo user: POST /sandbox/reward/voucher?state=offer|none|expire, ?fail=N (the next N
// voucher requests fail), /sandbox/reward/coupon?id=ID&expireInMs=N (a coupon that expires that soon, or is made
// anew as CAN_RECEIVE with id ID), /sandbox/reward/bonus?finishFirstDeposit=0|1&kyc=0|1, /sandbox/reward/fail?list=
// coupons|points|cashback&on=1|0.
class RewardOperations
{
public:
    // now: the clock in milliseconds (tests put their own in).
    RewardOperations(SandboxServer &server, ApiOperations &api, std::function<qint64()> now = {});

    struct Desk
    {
        bool voucherOffered = true;
        double voucherExpireTime = 0;
        QJsonObject bonusInfo;
        QList<QJsonObject> coupons; // in the order the lists show them
        QList<QJsonObject> points;
        QList<QJsonObject> cashBack;
        QList<QJsonObject> exchanges;
    };
    Desk &desk(const QString &userId);
    // Whether the user still holds the new-user voucher (offered, not expired, not yet traded with).
    bool voucherAvailable(const QString &userId);
    // A voucher order used it: no screen offers it again. False when there was none to use.
    bool useVoucher(const QString &userId);
    // How many of the next new-user voucher requests fail.
    int failingVoucherReplies = 0;
    // Whether the user's identity is verified: the welcome bonus then counts its identity step done.
    std::function<bool(const QString &userId)> identityVerified;
    // A list ("coupons", "points", "cashback") that fails until switched back.
    void setListFailing(const QString &list, bool failing);

private:
    SandboxReply page(const SandboxRequest &request, const QList<QJsonObject> &rows, const char *pageKey) const;
    SandboxReply coupons(const SandboxRequest &request, bool archive);
    SandboxReply receive(const SandboxRequest &request);
    void settleExpiries(Desk &desk) const;
    Desk makeDesk() const;

    ApiOperations &m_api;
    std::function<qint64()> m_now;
    QHash<QString, Desk> m_desks;
    QSet<QString> m_failingLists;
};
