#pragma once

class ApiOperations;
class DetailOperations;
class OrderOperations;
class RewardOperations;

// Ties operations that answer about one thing, so that every page the broker serves tells the same story.
namespace BrokerLinks {

// One new-user voucher per user: a voucher order takes it, and no list offers it after that.
void shareVoucher(const ApiOperations &api, RewardOperations &rewards, DetailOperations &detail,
                  OrderOperations &orders);

} // namespace BrokerLinks
