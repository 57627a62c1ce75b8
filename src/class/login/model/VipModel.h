#pragma once

#include "network/JsonModel.h"

// The user's VIP state; trialEndTime is in milliseconds since 1970 (UTC).
struct VipModel
{
    bool vip = false;
    bool trial = false;
    double trialEndTime = 0;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("vip", &VipModel::vip), JsonModel::field("trial", &VipModel::trial),
                               JsonModel::field("trialEndTime", &VipModel::trialEndTime));
    }
    bool operator==(const VipModel &) const = default;
};
