/*
 * Translates the user switches and their status between enum values and the texts the server uses.
 * A switch's enum value is its index in the table of keys, so rawValue reads the table directly,
 * while fromRawValue searches it and returns none for an unknown text. Status texts are matched
 * exactly as well, so "enable" in lower case gives none.
 */
#include "CommonSwitchType.h"

namespace {
// Must keep the order of the CommonSwitchType enumerators: pushWarning has the value 3 and so
// reads "MARKET_ALARM". Swapping two entries still compiles but exchanges the switches they stand
// for.
constexpr std::array<const char *, CommonSwitchTypes::count> keys{
    "AUTO_FOLLOW_ORDER",
    "OPEN_QUICK_ORDER",
    "OPEN_QUICK_CLOSE",
    "MARKET_ALARM",
    "NEWS_ANALYSIS_PUSH_MESSAGE",
    "MARKET_FLUCTUATION_PUSH_MESSAGE",
    "LIVING_PUSH_MESSAGE",
    "AUTO_FOLLOW_ORDER_PUSH_MESSAGE",
    "NOT_RECEIVE_BONUS_REMIND_PUSH_MESSAGE",
    "RED_PACKAGE_REMIND_PUSH_MESSAGE",
    "NEWS_ANALYSIS_SEND_EMAIL",
    "RED_PACKAGE_REMIND_EMAIL",
    "INVITE_PROGRESS_REMIND_EMAIL",
    "ACTIVITY_REMIND_EMAIL",
    "SYSTEM_NOTIFICATION_EMAIL",
};
}

namespace CommonSwitchTypes {

const std::array<CommonSwitchType, count> &allCases()
{
    static const std::array<CommonSwitchType, count> cases = [] {
        std::array<CommonSwitchType, count> out{};
        for (int i = 0; i < count; ++i)
            out[static_cast<std::size_t>(i)] = static_cast<CommonSwitchType>(i);
        return out;
    }();
    return cases;
}

QString rawValue(CommonSwitchType type)
{
    return QLatin1String(keys[static_cast<std::size_t>(type)]);
}

std::optional<CommonSwitchType> fromRawValue(const QString &text)
{
    for (int i = 0; i < count; ++i) {
        if (text == QLatin1String(keys[static_cast<std::size_t>(i)]))
            return static_cast<CommonSwitchType>(i);
    }
    return std::nullopt;
}

QString statusRawValue(CommonSwitchStatus status)
{
    return status == CommonSwitchStatus::enable ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE");
}

std::optional<CommonSwitchStatus> statusFromRawValue(const QString &text)
{
    if (text == QLatin1String("ENABLE"))
        return CommonSwitchStatus::enable;
    if (text == QLatin1String("DISABLE"))
        return CommonSwitchStatus::disable;
    return std::nullopt;
}

} // namespace CommonSwitchTypes
