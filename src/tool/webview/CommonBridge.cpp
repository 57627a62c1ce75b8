/*
 * Translates between CommonBridge cases and the message names pages use. One constant table drives
 * everything: a case finds its name by position, a name finds its case through a hash built from
 * the same rows on first use. The permission check names its cases directly and does not read the
 * table.
 */
#include "CommonBridge.h"

#include <QHash>

namespace CommonBridgeNames {

namespace {
struct Row
{
    CommonBridge bridge;
    const char *name;
};

// Row order must equal the enum order, since rawValue indexes by the case's number: recharge is
// case 13, so rows[13] must hold "rechargeEvent". A surplus row does not compile, but a forgotten
// one leaves a null name at the end.
constexpr Row rows[count] = {
    {CommonBridge::close, "close"},
    {CommonBridge::token, "getToken"},
    {CommonBridge::getUserInfo, "getUserInfo"},
    {CommonBridge::openPage, "openPage"},
    {CommonBridge::orv_showLoading, "orv_showLoading"},
    {CommonBridge::showLoadingDialog, "showLoadingDialog"},
    {CommonBridge::showDialog, "showDialog"},
    {CommonBridge::showImages, "showImages"},
    {CommonBridge::header, "getGeneralHeader"},
    {CommonBridge::deviceInfo, "getGeneralUserAndDeviceInfo"},
    {CommonBridge::toast, "toast"},
    {CommonBridge::theme, "getTheme"},
    {CommonBridge::analyse, "analyseEvent"},
    {CommonBridge::recharge, "rechargeEvent"},
    {CommonBridge::showShareDialog, "showShareDialog"},
    {CommonBridge::userInfo, "userInfo"},
    {CommonBridge::photo, "getPhoto"},
    {CommonBridge::showShareMenu, "showShareMenu"},
    {CommonBridge::appName, "getAppName"},
    {CommonBridge::showTrade, "isShowTrade"},
    {CommonBridge::enablBackAndForward, "enablBackAndForward"},
    {CommonBridge::encryptParams, "encryptParams"},
    {CommonBridge::encryptParamsWithJson, "encryptParamsWithJson"},
    {CommonBridge::openTradeAccount, "openTradeAccount"},
    {CommonBridge::saveImage, "saveImage"},
    {CommonBridge::pending, "pending"},
    {CommonBridge::buy, "buy"},
    {CommonBridge::sell, "sell"},
    {CommonBridge::getThemeColor, "getThemeColor"},
};
} // namespace

const std::array<CommonBridge, count> &allCases()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::array<CommonBridge, count> cases = [] {
        std::array<CommonBridge, count> out{};
        for (int i = 0; i < count; ++i)
            out[i] = rows[i].bridge;
        return out;
    }();
    return cases;
}

QString rawValue(CommonBridge bridge)
{
    return QString::fromLatin1(rows[static_cast<int>(bridge)].name);
}

std::optional<CommonBridge> fromRawValue(const QString &name)
{
    static const QHash<QString, CommonBridge> byName = [] {
        QHash<QString, CommonBridge> out;
        for (const Row &row : rows)
            out.insert(QString::fromLatin1(row.name), row.bridge);
        return out;
    }();
    const auto it = byName.constFind(name);
    // An unknown name, or one in different case such as "Close", gives nullopt.
    if (it == byName.constEnd())
        return std::nullopt;
    return *it;
}

bool isOpenToAnyPage(CommonBridge bridge)
{
    return bridge == CommonBridge::close || bridge == CommonBridge::recharge;
}

} // namespace CommonBridgeNames
