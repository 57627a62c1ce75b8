#pragma once

#include "Ledger.h"
#include "SandboxServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>

#include <functional>

class ApiOperations;

// Vouchers and rewards, kept per user: the new-user voucher, the welcome-bonus figures, coupons (red packages) to
// receive, points movements, and the cashback credits and exchanges of the user's book. A coupon past its expiry
// is archived as expired, and so is a cashback credit. A received coupon pays into the book: a cash bonus (also the
// demo account's bonus) to the account's Bonus, cashback to the cashback pot.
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
    // The account's past cashback, put into its book once: credits (one expired today) and a completed exchange.
    static void seedCashback(Ledger &book, qint64 now);
    // A cashback credit as the records list it, its status following its expiry.
    static QJsonObject cashbackJson(const Ledger::Entry &credit, qint64 now);

private:
    SandboxReply page(const SandboxRequest &request, const QList<QJsonObject> &rows, const char *pageKey) const;
    SandboxReply coupons(const SandboxRequest &request, bool archive);
    SandboxReply receive(const SandboxRequest &request);
    // What a received coupon pays, posted to the user's book; false when the book refused it (nothing posted).
    [[nodiscard]] bool pay(const QString &userId, const QJsonObject &coupon);
    void settleExpiries(Desk &desk) const;
    Desk makeDesk() const;

    ApiOperations &m_api;
    std::function<qint64()> m_now;
    QHash<QString, Desk> m_desks;
    QSet<QString> m_failingLists;
};
