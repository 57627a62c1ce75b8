/*
 * Defines the switch identifiers and the conversions between them and their server texts. The
 * enumerators take the values 0 to 14 without gaps, and count must equal their number, because
 * allCases casts each index below count to a switch and rawValue uses the value as an array index.
 */
#pragma once

#include <QString>

#include <array>
#include <optional>

// The user's server-side switches, in declaration order. The raw value is the server key.
enum class CommonSwitchType {
    autoFollow,
    quickOpen,
    quickClose,
    pushWarning,
    pushAnalyze,
    pushFluctuation,
    pushLive,
    pushFollow,
    pushCashback,
    pushRedpackage,
    emailAnalyze,
    emailRedPackageRemind,
    emailInviteProgressRemind,
    emailActivity,
    emailSystem,
};

enum class CommonSwitchStatus { enable, disable };

namespace CommonSwitchTypes {
inline constexpr int count = 15;
const std::array<CommonSwitchType, count> &allCases();
QString rawValue(CommonSwitchType type);
std::optional<CommonSwitchType> fromRawValue(const QString &text);
QString statusRawValue(CommonSwitchStatus status);
std::optional<CommonSwitchStatus> statusFromRawValue(const QString &text);
} // namespace CommonSwitchTypes
