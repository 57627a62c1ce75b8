#pragma once

#include <QString>

#include <array>
#include <optional>

// The server-side texts the app knows, in declaration order. The raw value is the server key.
enum class CommonFrontConfigType {
    liveDisplaySwitch,
    followOrderRule,
    followerRewardRule,
    followOrderPartRule,
    firstDepositBonusRuleHigher,
    customizeRule,
    leverageText,
    bonusRule,
    bonusTypeDesc,
    friendHelpRule,
    signConfig,
    cashBonusTransferRule,
    pointsRule,
    voucherRule,
    setLeverageWarn,
    inviteReward,
    inviteSuccessText,
    inviteSuccessRewardRule,
};

namespace CommonFrontConfigTypes {
inline constexpr int count = 18;
const std::array<CommonFrontConfigType, count> &allCases();
QString rawValue(CommonFrontConfigType type);
std::optional<CommonFrontConfigType> fromRawValue(const QString &text);
// The two invitation texts come from "/front/common/text" when fetched one by one.
bool isTextGroup(CommonFrontConfigType type);
} // namespace CommonFrontConfigTypes
