#pragma once

#include "WithdrawalChannelModel.h"

#include <optional>

// Carries the chosen channel and the typed amount from the withdrawal page to the confirm pages, for the life of
// the process.
class WithdrawalEpayTempInfo
{
public:
    static WithdrawalEpayTempInfo &shared();

    std::optional<WithdrawalChannelModel> channel;
    std::optional<QString> amount;
};
