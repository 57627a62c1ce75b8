/*
 * Connects the broker's operation classes by filling in their callbacks, so that they need not
 * know each other. The callbacks hold references and look up state when they run, so a later
 * change shows at once, and the connected objects must outlive the last call.
 */
#include "BrokerLinks.h"

#include "ApiOperations.h"
#include "CashbackOperations.h"
#include "DepositOperations.h"
#include "DetailOperations.h"
#include "InviteOperations.h"
#include "OfflineOrderOperations.h"
#include "OrderOperations.h"
#include "RewardOperations.h"
#include "TaskOperations.h"
#include "TradeOperations.h"

namespace BrokerLinks {

void shareVoucher(const ApiOperations &api, RewardOperations &rewards, DetailOperations &detail,
                  OrderOperations &orders)
{
    // Copied into both callbacks because this local ends with the function. A guest or an expired
    // session comes out as an empty user id.
    const auto userOf = [&api](const SandboxRequest &r) { return api.userOf(r).value_or(QString()); };
    detail.holdsVoucher = [&rewards, userOf](const SandboxRequest &r) { return rewards.voucherAvailable(userOf(r)); };
    orders.takeVoucher = [&rewards, userOf](const SandboxRequest &r) { return rewards.useVoucher(userOf(r)); };
}

void shareDeposits(const ApiOperations &, DepositOperations &deposits, OfflineOrderOperations &offline,
                   TradeOperations &, RewardOperations &rewards)
{
    // Each order posts its own amount to the account's book; the first one to arrive is the first deposit.
    offline.onSucceeded = [&deposits](const OfflineOrderOperations::Order &order) {
        return deposits.depositArrived(order.userId, order.recharge, order.channelId);
    };
    deposits.onFirstDeposit = [&rewards](const QString &user, double) {
        rewards.desk(user).bonusInfo.insert(QStringLiteral("finishFirstDeposit"), true);
    };
}

void shareAccountState(TradeOperations &trade, CashbackOperations &cashback, InviteOperations &invitations,
                       RewardOperations &rewards)
{
    // One test shared by three pages, so they cannot disagree on whether a user is verified. A
    // status other than "APPROVED" counts as not verified.
    const auto verified = [&trade](const QString &user) {
        return trade.book(user).identityStatus == QLatin1String("APPROVED");
    };
    cashback.identityVerified = verified;
    invitations.identityVerified = verified;
    rewards.identityVerified = verified;
    // The invitations' cashback is the friends' cashback of the cashback page.
    invitations.cashBackTotal = [&cashback](const QString &user) {
        return cashback.figures(user).value(QStringLiteral("friendBonus")).toString();
    };
}

void shareLeverage(const ApiOperations &api, TradeOperations &trade, DetailOperations &detail)
{
    detail.leverageOf = [&api, &trade](const SandboxRequest &r) {
        const QString user = api.userIdOf(r);
        // Without a user there is no book to ask, so the default leverage is given.
        return user.isEmpty() ? int(TradeOperations::Leverage) : trade.book(user).leverage;
    };
}

void shareTrades(const ApiOperations &api, TradeOperations &trade, TaskOperations &tasks)
{
    trade.listenToOpens([&api, &tasks](const SandboxRequest &r, const TradeOperations::Position &p) {
        // A trade without a known session counts towards no task. The last argument is true when
        // the position carries a voucher order number.
        if (const auto user = api.userOf(r))
            tasks.traded(*user, p.volume, !p.voucherOrderNo.isEmpty());
    });
}

} // namespace BrokerLinks
