#pragma once

#include "SandboxServer.h"
#include "WireInput.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ApiOperations;

// Deposits: the channels, rates, tutorial and transfer offer come from the fixtures under data/pay and
// data/activity; this adds what needs state. "/pay/h5/h5Page" makes an order and answers the address of the
// sandbox's own payment page, which shows the order and, on "Pay", marks it paid, posts "rechargeEvent" with the
// order number and closes. Each user has its own first-deposit activity and transfer offer, offered until the user's
// first deposit arrives.
class DepositOperations
{
public:
    DepositOperations(SandboxServer &server, const ApiOperations &api);

    static constexpr const char *PayPage = "/h5/pay/checkout.html";

    struct Order
    {
        // The user who made it, whose book it credits.
        QString userId;
        QString orderNo;
        QString channelId;
        QString money;
        bool paid = false;
        double createTime = 0;
        // The channel's commission: the rate in percent and what it charges on money.
        QString feeRate;
        QString fee;
    };
    // Runs once when an order is paid (the trading desk credits the account).
    std::function<void(const Order &order)> onPaid;
    const QHash<QString, Order> &orders() const { return m_orders; }
    // Forgets every order (the activity is offered again).
    void reset()
    {
        m_orders.clear();
        m_deposited.clear();
    }
    // The user's first deposit that arrives ends the user's first-deposit activity.
    bool activityOffered(const QString &userId) const { return !m_deposited.contains(userId); }
    // A deposit of this many dollars arrived through a channel (a paid order here, or an offline order that
    // succeeded) and posted to the user's book. The first one earns what the pages promised it (posted to the
    // book too: the activity's cash bonus and cashback, or the transfer offer's total when that is more), ends the
    // activity and the offer, and tells onFirstDeposit the cash bonus it earned. False when the book refused one of
    // those posts: then none of them stands and the activity goes on.
    [[nodiscard]] bool depositArrived(const QString &userId, const QString &dollars, const QString &channelId);
    std::function<void(const QString &userId, double cashBonus)> onFirstDeposit;
    // The cash bonus the activity page promises for a first deposit of that many dollars through that channel: its
    // best tier that the amount reaches, and the channel's own reward in percent of the amount.
    static double firstDepositBonus(const QString &dollars, const QString &channelId);
    // The cashback of the best tier the amount reaches.
    static double firstDepositCashback(const QString &dollars);
    // The first-deposit activity: its tiers and the channels it names, with the deposit page's terms of each.
    static QJsonObject activity(const QString &baseUrl = {});
    // The user's deposit-transfer offer as it stands: running, past its deadline (less what it warned of), or taken
    // up.
    QJsonObject transferOffer(const QString &userId) const;
    // What the order asks the payer for: the amount and its fee, in the channel's currency.
    static QString paymentOf(const Order &order);
    // A cashback credit lasts this long.
    static constexpr qint64 CashbackLifeMs = 30LL * 24 * 3600 * 1000;
    // The clock the transfer bonus offer counts down by (tests set their own).
    std::function<qint64()> clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    // The transfer bonus offer runs for two hours from its first showing: its "nextTime" is what is left.
    static constexpr qint64 TransferOfferMs = 2 * 3600 * 1000;
    // Exchange rates by channel: currency, rate and digits.
    static QJsonObject rateOf(const QString &channelId);
    // A channel of the deposit page or a network of its digital-currency channel, as the channel lists give it.
    static QJsonObject channelOf(const QString &channelId);
    // An amount of dollars to deposit through a channel: within its limits.
    static WireInput::Checked checkAmount(const QString &dollars, const QJsonObject &channel);
    // That many dollars in the channel's currency: at its rate, rounded to its digits, as the deposit page converts.
    static QString convert(const QString &dollars, const QString &channelId);
    // A channel's commission in percent ("0" when it has none), as its row shows it.
    static QString commissionOf(const QJsonObject &channel);
    // What a commission of that many percent charges on that many dollars.
    static QString feeOf(const QString &dollars, const QString &commission);

private:
    static std::optional<QJsonObject> tierOf(double amount);
    SandboxReply h5Page(const SandboxRequest &request);
    SandboxReply payPage(const SandboxRequest &request) const;
    SandboxReply confirm(const SandboxRequest &request);

    SandboxServer &m_server;
    const ApiOperations &m_api;
    QHash<QString, Order> m_orders;
    // The users whose first deposit has arrived.
    QSet<QString> m_deposited;
    int m_nextOrder = 1;
    // When each user's offer ends, from its first showing.
    QHash<QString, qint64> m_transferDeadlines;
};
