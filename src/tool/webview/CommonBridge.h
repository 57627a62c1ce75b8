#pragma once

#include <QString>

#include <array>
#include <optional>

// The names web pages post their script messages under, in registration order.
enum class CommonBridge {
    close,
    token,
    getUserInfo,
    openPage,
    orv_showLoading,
    showLoadingDialog,
    showDialog,
    showImages,
    header,
    deviceInfo,
    toast,
    theme,
    analyse,
    recharge,
    showShareDialog,
    userInfo,
    photo,
    showShareMenu,
    appName,
    showTrade,
    enablBackAndForward,
    encryptParams,
    encryptParamsWithJson,
    openTradeAccount,
    saveImage,
    pending,
    buy,
    sell,
    getThemeColor,
};

namespace CommonBridgeNames {
inline constexpr int count = 29;
// Every case in table order.
const std::array<CommonBridge, count> &allCases();
QString rawValue(CommonBridge bridge);
// Exact, case-sensitive match of a message name.
std::optional<CommonBridge> fromRawValue(const QString &name);
// Messages any page may send; every other message needs an allow-listed page.
bool isOpenToAnyPage(CommonBridge bridge);
} // namespace CommonBridgeNames
