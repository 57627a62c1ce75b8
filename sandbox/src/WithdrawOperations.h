#pragma once

#include "SandboxServer.h"

#include <QHash>
#include <QJsonObject>
#include <QList>

#include <optional>

class ApiOperations;
class TradeOperations;

// The withdrawal side of the broker, kept per user: orders taken out of the trading account's balance (never more
// than it can spare after the cash-bonus hold, the cash bonus its book holds), their fees, the revoke of a waiting
// order, and the beneficiary of each channel kind. Test hooks under /sandbox/withdraw/ move an order's status, set the
// hold, switch the beneficiary answers, make the fee rule or the records list fail and set the demo user's identity
// review state (the status hook finds the order of whichever user; the others act on the demo user).
class WithdrawOperations
{
public:
    WithdrawOperations(SandboxServer &server, const ApiOperations &api, TradeOperations &trade);

    struct Channel
    {
        QString id;
        QString type;
        QString bottomLimit, topLimit;
        QString fee, feeRate, minFee;
        bool freeOfCharge = false;
        QString currency;
        QString rate; // receiving currency per dollar
    };
    static const QList<Channel> &channels();

    struct Order
    {
        QString withdrawNo;
        QString channelId;
        QString money;
        QString fee;
        QString status = QStringLiteral("WAIT");
        QString failReason;
        double createTime = 0;
        bool refunded = false;
        // The cash bonus it forfeited on submit, given back with the withdrawal.
        QString forfeit = QStringLiteral("0");
    };
    struct Desk
    {
        // The user whose book the orders take from.
        QString user;
        QList<Order> orders; // newest first
        std::optional<QJsonObject> epay;
        std::optional<QJsonObject> zota;
        // The code the beneficiary checks answer with (200, 1001, 1002).
        int epayCheckCode = 200;
        int zotaCheckCode = 200;
        bool feeFails = false;
        bool recordsFail = false;
    };
    Desk &desk(const QString &user);
    // Forgets a user's orders and settings (the beneficiaries come back as seeded).
    void reset(const QString &user) { m_desks.remove(user); }

private:
    SandboxReply guarded(const SandboxRequest &request, const std::function<SandboxReply(Desk &)> &answer);
    // The cash bonus held in the desk's account, which a withdrawal cannot take.
    QString hold(const Desk &desk) const;
    // What the desk's account can spare now: the smaller of the balance and the free margin, less the hold.
    QString withdrawable(const Desk &desk) const;
    SandboxReply calculate(const SandboxRequest &request, Desk &desk, bool submit);
    QJsonObject orderJson(const Order &order, const Desk &desk) const;
    // False when the book refused what the status gives back: the order stays as it was.
    [[nodiscard]] bool setStatus(Desk &desk, Order &order, const QString &status, const QString &reason);
    static std::optional<Channel> channelOf(const QString &id);

    const ApiOperations &m_api;
    TradeOperations &m_trade;
    QHash<QString, Desk> m_desks;
    int m_nextOrder = 1;
};
