/*
 * Maps the config types to their server keys and back. The enum's numeric value is the link: it
 * indexes the key table, and both allCases and fromRawValue count from 0 to count - 1 and cast the
 * number to the type.
 */
#include "CommonFrontConfigType.h"

namespace {
// The order must match the enum's, as nothing else ties a key to its type. leverageText, for one,
// has the value 6 and so gets the seventh entry, openAccountLeverageText, though the names differ.
// An extra key does not compile, but a missing one would leave a null pointer at the end.
constexpr std::array<const char *, CommonFrontConfigTypes::count> keys{"liveDisplaySwitch",
                                                                       "followOrderRule",
                                                                       "followerRewardRule",
                                                                       "followOrderPartRule",
                                                                       "firstDepositBonusRuleHigher",
                                                                       "customizeRule",
                                                                       "openAccountLeverageText",
                                                                       "bonusRule",
                                                                       "bonusTypeDesc",
                                                                       "friendHelpRule",
                                                                       "signConfig",
                                                                       "cashBonusTransferRule",
                                                                       "pointsRule",
                                                                       "voucherRule",
                                                                       "setLeverageWarn",
                                                                       "inviteReward",
                                                                       "inviteSuccessText",
                                                                       "inviteSuccessRewardRule"};
}

namespace CommonFrontConfigTypes {

const std::array<CommonFrontConfigType, count> &allCases()
{
    // Built on the first call and shared after that. The casts need enumerators that run from 0
    // without gaps.
    static const std::array<CommonFrontConfigType, count> cases = [] {
        std::array<CommonFrontConfigType, count> out{};
        for (int i = 0; i < count; ++i)
            out[static_cast<std::size_t>(i)] = static_cast<CommonFrontConfigType>(i);
        return out;
    }();
    return cases;
}

// The value is not range-checked, so it must be one of the declared enumerators.
QString rawValue(CommonFrontConfigType type)
{
    return QLatin1String(keys[static_cast<std::size_t>(type)]);
}

// The match is exact, upper and lower case included; an unknown or empty text gives nullopt.
std::optional<CommonFrontConfigType> fromRawValue(const QString &text)
{
    for (int i = 0; i < count; ++i) {
        if (text == QLatin1String(keys[static_cast<std::size_t>(i)]))
            return static_cast<CommonFrontConfigType>(i);
    }
    return std::nullopt;
}

bool isTextGroup(CommonFrontConfigType type)
{
    return type == CommonFrontConfigType::inviteSuccessText || type == CommonFrontConfigType::inviteSuccessRewardRule;
}

} // namespace CommonFrontConfigTypes
