#include "BrokerLinks.h"

#include "ApiOperations.h"
#include "CashbackOperations.h"
#include "DepositOperations.h"
#include "DetailOperations.h"
#include "InviteOperations.h"
#include "MarketOperations.h"
#include "OfflineOrderOperations.h"
#include "OrderOperations.h"
#include "RewardOperations.h"
#include "TaskOperations.h"
#include "TradeOperations.h"

namespace BrokerLinks {

void shareVoucher(const ApiOperations &api, RewardOperations &rewards, DetailOperations &detail,
                  OrderOperations &orders)
{
    const auto userOf = [&api](const SandboxRequest &r) { return api.userOf(r).value_or(QString()); };
    detail.holdsVoucher = [&rewards, userOf](const SandboxRequest &r) { return rewards.voucherAvailable(userOf(r)); };
    orders.takeVoucher = [&rewards, userOf](const SandboxRequest &r) { return rewards.useVoucher(userOf(r)); };
}

void shareDeposits(const ApiOperations &api, DepositOperations &deposits, OfflineOrderOperations &offline,
                   TradeOperations &trade, RewardOperations &rewards)
{
    // The trading desk keeps one book for whoever signs in.
    const auto book = [&trade]() -> TradeOperations::Book & { return trade.book(MarketOperations::demoUser()); };
    deposits.onPaid = [book](const DepositOperations::Order &order) { book().balance += order.money.toDouble(); };
    offline.onSucceeded = [book, &deposits](const OfflineOrderOperations::Order &order) {
        book().balance += order.recharge.toDouble();
        deposits.depositArrived(order.recharge, order.channelId);
    };
    deposits.onFirstDeposit = [book, &api, &rewards](double cashBonus) {
        book().cashBonus += cashBonus;
        rewards.desk(api.demoUserId()).bonusInfo.insert(QStringLiteral("finishFirstDeposit"), true);
    };
}

void shareAccountState(TradeOperations &trade, CashbackOperations &cashback, InviteOperations &invitations,
                       RewardOperations &rewards)
{
    const auto verified = [&trade](const QString &) {
        return trade.book(MarketOperations::demoUser()).identityStatus == QLatin1String("APPROVED");
    };
    cashback.identityVerified = verified;
    invitations.identityVerified = verified;
    rewards.identityVerified = verified;
    invitations.cashBackTotal = [&cashback](const QString &user) { return cashback.figures(user).bonus; };
}

void shareTrades(const ApiOperations &api, TradeOperations &trade, TaskOperations &tasks)
{
    trade.listenToOpens([&api, &tasks](const SandboxRequest &r, const TradeOperations::Position &p) {
        if (const auto user = api.userOf(r))
            tasks.traded(*user, p.volume, !p.voucherOrderNo.isEmpty());
    });
}

} // namespace BrokerLinks
