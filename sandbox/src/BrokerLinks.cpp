#include "BrokerLinks.h"

#include "ApiOperations.h"
#include "DetailOperations.h"
#include "OrderOperations.h"
#include "RewardOperations.h"

namespace BrokerLinks {

void shareVoucher(const ApiOperations &api, RewardOperations &rewards, DetailOperations &detail,
                  OrderOperations &orders)
{
    const auto userOf = [&api](const SandboxRequest &r) { return api.userOf(r).value_or(QString()); };
    detail.holdsVoucher = [&rewards, userOf](const SandboxRequest &r) { return rewards.voucherAvailable(userOf(r)); };
    orders.takeVoucher = [&rewards, userOf](const SandboxRequest &r) { return rewards.useVoucher(userOf(r)); };
}

} // namespace BrokerLinks
