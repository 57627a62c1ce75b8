#pragma once

class ApiOperations;
class CashbackOperations;
class DepositOperations;
class DetailOperations;
class InviteOperations;
class OfflineOrderOperations;
class OrderOperations;
class RewardOperations;
class TaskOperations;
class TradeOperations;

// Ties operations that answer about one thing, so that every page the broker serves tells the same story.
namespace BrokerLinks {

// One new-user voucher per user: a voucher order takes it, and no list offers it after that.
void shareVoucher(const ApiOperations &api, RewardOperations &rewards, DetailOperations &detail,
                  OrderOperations &orders);

// Deposits reach their user's account: every paid or succeeded order posts to its book, and the user's first one
// also what the first-deposit pages promised it, and ends their offers.
void shareDeposits(const ApiOperations &api, DepositOperations &deposits, OfflineOrderOperations &offline,
                   TradeOperations &trade, RewardOperations &rewards);

// One identity review and one cashback figure: the cashback page's identity task, the invitation summary and the
// welcome bonus follow the review's state, and the summary's cashback is the cashback page's.
void shareAccountState(TradeOperations &trade, CashbackOperations &cashback, InviteOperations &invitations,
                       RewardOperations &rewards);

// The symbol detail's leverage is the one the user chose for its account, as the books charge the margin.
void shareLeverage(const ApiOperations &api, TradeOperations &trade, DetailOperations &detail);

// The trading missions follow the positions the user opens.
void shareTrades(const ApiOperations &api, TradeOperations &trade, TaskOperations &tasks);

} // namespace BrokerLinks
