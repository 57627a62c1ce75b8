#pragma once

#include "class/withdrawal/model/WithdrawalZotaInfoModel.h"
#include "network/model/WithdrawalInfoModel.h"

#include <optional>

class ViewController;

// Opens a channel's beneficiary form over from: without a record it adds one, with a record it updates it. When
// replace is set, the form takes from's place on the stack (a confirm page's "Modify information").
namespace BeneficiaryForms {
void openEpayForm(ViewController *from, const std::optional<WithdrawalInfoModel> &info, bool replace = false);
void openZotaForm(ViewController *from, const std::optional<WithdrawalZotaInfoModel> &info, bool replace = false);
} // namespace BeneficiaryForms
