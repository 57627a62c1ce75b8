/*
 * Turns a request case and its associated values into a verb, a server path and a parameter map,
 * using one constant table with a row per operation. The case's numeric value is the row index, so
 * a lookup is a plain array access, guarded by an order check on first use. Rows with parameters
 * carry a builder function that reads the values through Args and writes the map through Params.
 * The ORVNetwork methods read their row and add what the table can't express: two paths that
 * depend on a value, and the rule that fills in a trading account after the builder has run.
 */
#include "network/ORVNetwork.h"

#include "network/RequestContext.h"

#include <QDateTime>

#include <array>

namespace {

using Method = ORVNetwork::Method;
using Case = ORVNetwork::Case;

// The associated values of one case, by label.
struct Args
{
    // Held by reference, so an Args must not outlive the map it reads. plainParameters creates one
    // as a temporary that lasts just for the builder call.
    const QVariantMap &values;

    // A label that isn't in the map yields an invalid QVariant, not an error. The typed readers
    // below turn that into "", 0 or false, so a misspelt label shows up as a blank parameter
    // rather than a failure.
    QVariant raw(const char *label) const { return values.value(QLatin1String(label)); }
    // Text for a missing label is empty, and Params::set still sends it. Builders that need to
    // tell "absent" from "blank" pass raw() to opt() or ask has() first.
    QString s(const char *label) const { return raw(label).toString(); }
    // Text that is not a number reads as 0, the same as a missing label, so a page number that was
    // never supplied goes out as 0.
    qint64 i(const char *label) const { return raw(label).toLongLong(); }
    double d(const char *label) const { return raw(label).toDouble(); }
    // QVariant's rule for text applies: an empty string, "0" and "false" are false, and other text
    // is true.
    bool b(const char *label) const { return raw(label).toBool(); }
    // Tests presence, not content: a stored empty string is still a valid variant and counts as
    // present. symbolList relies on this to send symbolCode whenever it was supplied, even when it
    // is blank.
    bool has(const char *label) const { return raw(label).isValid(); }
    // Flattens a string list into one parameter: the keys "a" and "b" become "a,b". A missing or
    // empty list gives an empty string. Commas inside an element are not escaped, so the elements
    // must not contain them.
    QString joined(const char *label) const { return raw(label).toStringList().join(u','); }
    // Gives back a value-initialised T when the label is missing or the stored value can't convert
    // to T: zero for an enum, a default-constructed object for a model such as
    // TranscationSubmitModel. The value therefore has to be stored under the same type that the
    // builder asks for here.
    template <typename T> T get(const char *label) const { return raw(label).value<T>(); }
};

// The parameter map being built.
struct Params
{
    // Refers to the caller's map, so writes take effect there at once. The feed row assigns to it
    // and so replaces the whole content, which works because nothing has been written before the
    // builder runs.
    QVariantMap &map;

    // Writes the key even when the value is blank, and replaces an earlier value under the same
    // key, so the last write wins. accountEntries depends on that for "type".
    void set(const char *key, const QVariant &value) { map.insert(QLatin1String(key), value); }
    // For entries that may be left out. The decision whether to add the key is made in
    // addOptionalParameter, so the value should arrive unconverted: raw() keeps a missing label
    // invalid, whereas s() would already have turned it into an empty string.
    void opt(const char *key, const QVariant &value)
    {
        ORVNetwork::addOptionalParameter(QLatin1String(key), value, map);
    }
};

using Builder = void (*)(const Args &, Params &);

// One row of the table, filled by the OP macro in this field order. It is a plain aggregate of
// constants and literal pointers, so rows own nothing and references to them stay valid for the
// whole run.
struct Operation
{
    // Not needed for the lookup itself. It is kept so that entry() can verify that the row sits at
    // the index its case demands.
    Case operation;
    // The case's identifier as spelled in the row, made by the preprocessor. The register_ row
    // therefore reports its name with the trailing underscore.
    const char *name;
    Method method;
    // The fixed path. For addOrUpdateWithdrawalAccount and couponsList, ORVNetwork::path chooses
    // the path itself and doesn't read this field.
    const char *path;
    // Null when the operation takes no parameters of its own, so it must be tested before the
    // call. Being a plain function pointer, it can carry no state: what a builder needs has to
    // come from Args or from something globally reachable such as RequestContext.
    Builder build;
};

// Builds a row from one identifier, which supplies both the enumerator and its text, so the two
// can't drift apart. The builder is taken as variadic arguments because braces don't protect
// commas from the preprocessor: a lambda body with a comma outside parentheses would otherwise be
// split into several arguments.
#define OP(name, method, path, ...)                                                                                    \
    Operation                                                                                                          \
    {                                                                                                                  \
        Case::name, #name, Method::method, path, __VA_ARGS__                                                           \
    }
// Marks a row without a builder. The request can still end up with an accountId, because
// plainParameters applies the account rule to these rows too.
#define NONE nullptr
// Fixes the names a and p that the row bodies use. The empty capture list is required, since only
// a lambda that captures nothing converts to the Builder pointer. A body that ignores its values
// marks a with Q_UNUSED.
#define BUILD [](const Args &a, Params &p)

// Shared entry groups.
void warningEntries(const Args &a, Params &p)
{
    // Labels on the left of the case and keys on the server side differ here: remindType goes out
    // as alarmType and compareType as compareOperator. addWarning and changeWarning share these
    // five entries, so a change affects both; changeWarning then adds id and switchFlag.
    p.set("alarmType", rawValue(a.get<QuotationWarningRemindType>("remindType")));
    p.set("compareOperator", rawValue(a.get<QuotationWarningCompareType>("compareType")));
    p.set("direction", rawValue(a.get<QuotationWarningDirectionType>("directionType")));
    // Passed on as text, so the digits the user gave are not altered by a trip through floating
    // point.
    p.set("price", a.s("price"));
    p.set("symbolCode", a.s("symbolCode"));
}

// Adds the account a registration or password reset applies to, together with the "type" that
// tells the server which kind it is. With both values present, both are sent and "type" ends as
// EMAIL, because the second block overwrites the first. With neither, no key is written at all,
// "type" included.
void accountEntries(const Args &a, Params &p)
{
    // A missing label also reads as empty, so an absent number and a blank one are both skipped.
    if (!a.s("mobile").isEmpty()) {
        p.set("mobile", a.s("mobile"));
        p.set("type", QStringLiteral("PHONE"));
    }
    // A separate test rather than an else, so an email is added even if a mobile number was
    // already written.
    if (!a.s("email").isEmpty()) {
        p.set("email", a.s("email"));
        p.set("type", QStringLiteral("EMAIL"));
    }
}

// Used by both the add and the update row for these cards, which differ just in their path. The
// first three entries are written even when blank; the other four go through opt() and may be left
// out.
void zotaCardEntries(const Args &a, Params &p)
{
    p.set("bankId", a.s("bankId"));
    p.set("bankAccountNumber", a.s("bankAccountNumber"));
    p.set("verifyCode", a.s("verifyCode"));
    // Read with raw() so that a missing value reaches opt() as an invalid variant instead of an
    // empty string.
    p.opt("nameInKatekana", a.raw("nameInKatekana"));
    p.opt("bankAccountType", a.raw("bankAccountType"));
    p.opt("bankBranch", a.raw("bankBranch"));
    // The label read is bankRouteringNumber, while the key sent is bankRoutingNumber. The label
    // must match the spelling under which the value was stored, because a mismatch simply reads as
    // missing.
    p.opt("bankRoutingNumber", a.raw("bankRouteringNumber"));
}

// The quote lists' "show update time" setting at the moment of building.
bool showUpdateTime()
{
    // Comes from the shared context, not from the case's values, so symbolList and watchList can
    // produce different parameters for the same case when the setting changes between two builds.
    // A map that was already built keeps the value it got.
    return RequestContext::shared().showUpdateTime();
}

// Used for sl and tp when an order or a pending order is updated. Those two keys are sent on each
// update, and an empty or missing value becomes "0" instead of a blank: "" gives "0", while "1.25"
// stays "1.25". Opening an order works differently, as there the two are optional entries.
QString zeroWhenEmpty(const QString &text)
{
    // Only truly empty text is replaced; a string of spaces passes through unchanged.
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// Bridges the std::optional fields of the submit model to Params::opt. No value becomes an invalid
// QVariant, the same form in which raw() reports a missing label. An optional that holds an empty
// string becomes a valid variant with empty text, so the two remain distinguishable.
QVariant optionalText(const std::optional<QString> &text)
{
    // The explicit QVariant gives both branches of the conditional the same type.
    return text ? QVariant(*text) : QVariant();
}

// A named function instead of an inline BUILD body because kLine and kLineForCurrentDay both use
// it; they differ in their path alone.
void kLineEntries(const Args &a, Params &p)
{
    p.set("symbolCode", a.s("symbolCode"));
    // The period goes through periodCode, unlike the other enum parameters in the table, which use
    // rawValue. Swapping one for the other could change what the server receives.
    p.set("type", periodCode(a.get<CommonKLineType>("type")));
    // The cursor is sent only when positive. A missing one reads as 0.0 and is left out, so a
    // request without a position carries no cursor key, while a cursor of 1500 is sent as 1500.
    if (a.d("cursor") > 0)
        p.set("cursor", a.d("cursor"));
}

// Writes the page number and a fixed page size of 20. The key is a parameter because the endpoints
// name it differently: "pageNo", "pageNum" or "page". For example, remitList for page 3 sends
// pageNo=3 and pageSize=20. Rows that need another size, such as userCouponList or
// inviteRewardFlow, write both keys themselves.
void page20(Params &p, const char *pageKey, qint64 page)
{
    // The number is not adjusted or checked here, so the caller must already count pages the way
    // the server does.
    p.set(pageKey, page);
    // The cast stores the size as the same integer type as the page number.
    p.set("pageSize", qint64(20));
}

// clang-format off
const Operation Catalogue[] = {
    // Common and front-end operations.
    OP(commonSwitch, GET, "/common/switch/getSwitch", BUILD { p.set("type", rawValue(a.get<CommonSwitchType>("type"))); }),
    OP(commonSwitchs, GET, "/common/switch/getSwitchList", BUILD { p.set("types", a.s("types")); }),
    OP(updateCommonSwitch, PUT, "/common/switch/updateSwitch", BUILD {
        p.set("type", rawValue(a.get<CommonSwitchType>("type")));
        p.set("status", rawValue(a.get<CommonSwitchStatus>("status")));
    }),
    OP(profitPostList, GET, "/front/common/profitPost", BUILD { page20(p, "pageNo", a.i("pageNo")); }),
    OP(updateFCMToken, PUT, "/front/common/fcmToken", BUILD { p.set("token", a.s("token")); }),
    OP(banner, GET, "/front/common/banner", BUILD { p.set("type", rawValue(a.get<CommonBannerType>("type"))); }),
    OP(menu, GET, "/front/common/menu", BUILD { p.set("type", a.s("type")); }),
    OP(frontConfig, GET, "/front/common/config", BUILD { p.set("keys", a.joined("keys")); }),
    OP(frontConfigText, GET, "/front/common/text", BUILD { p.set("keys", a.joined("keys")); }),
    OP(upload, POST, "/common/upload", NONE),
    OP(feed, POST, "/front/common/feedback", BUILD { p.map = a.raw("params").toMap(); }),
    OP(updateSymbolSwitch, PUT, "/common/switch/updateSymbolSwitch", BUILD {
        p.set("symbolCode", a.s("symbolCode"));
        p.set("status", rawValue(a.get<CommonSwitchStatus>("status")));
        p.set("type", a.s("type"));
    }),
    OP(symbolSwitch, GET, "/common/switch/getSymbolSwitch", BUILD { p.set("symbolCode", a.s("symbolCode")); p.set("types", a.s("types")); }),
    OP(regionCode, GET, "/common/region/code", NONE),
    OP(serviceSupport, GET, "/front/common/support", NONE),
    OP(versionUpdate, GET, "/front/common/update", NONE),
    OP(startApp, PUT, "/front/common/start", NONE),
    OP(assembleInfo, GET, "front/assemble/indexInfo", NONE),
    OP(regionCodeList, GET, "/common/region/code", NONE),

    // Market data, symbols, news and price alerts.
    OP(marketSymbolDetail, GET, "/market/symbol/detail", BUILD { p.set("symbolCode", a.s("symbolCode")); }),
    OP(marketSymbolNewDetail, GET, "/market/symbol/newDetail", BUILD { p.set("symbolCode", a.s("symbolCode")); }),
    OP(symbolList, GET, "/market/symbol/list", BUILD {
        p.set("categoryCode", a.s("categoryCode"));
        p.set("openTimeSharingDiagram", showUpdateTime());
        if (a.has("symbolCode"))
            p.set("symbolCode", a.s("symbolCode"));
    }),
    OP(symbolInfo, GET, "/symbol/symbol/info", BUILD { p.set("symbolCode", a.s("symbolCode")); }),
    OP(symbolsPrice, GET, "/market/symbol/price", BUILD { p.set("symbolCodeList", a.s("symbolsString")); }),
    OP(updateWatchList, PUT, "/market/watchlist/update", BUILD { p.set("watchlist", a.s("watchList")); }),
    OP(kLine, GET, "/market/kLine", kLineEntries),
    OP(kLineForCurrentDay, GET, "/market/kLineByCurrentTradingDay", kLineEntries),
    OP(analyzeList, GET, "/news/analysis/list", BUILD { page20(p, "pageNo", a.i("pageNo")); p.opt("categoryCode", a.raw("categoryCode")); }),
    OP(analyzeListBy, GET, "/news/analysis/listBySymbolCode", BUILD { page20(p, "pageNo", a.i("pageNo")); p.opt("symbolCode", a.raw("symbolCode")); }),
    OP(socialSupport, GET, "/social/support", BUILD {
        p.set("supportId", a.i("supportId"));
        p.set("type", rawValue(a.get<CommonSocialType>("type")));
        p.set("supportFlag", a.b("supportFlag"));
    }),
    OP(newsList, GET, "/news/list", BUILD { page20(p, "pageNo", a.i("pageNo")); p.set("category", a.s("category")); }),
    OP(addWarning, POST, "/market/alarm/add", warningEntries),
    OP(allWarnings, GET, "/market/alarm/allAlarm", BUILD { p.opt("categoryCode", a.raw("categoryCode")); }),
    OP(deleteWarnings, POST, "/market/alarm/del", BUILD { p.opt("ids", a.joined("ids")); }),
    OP(warningDetail, GET, "/market/alarm/detail", BUILD { p.set("id", a.s("id")); }),
    OP(warningList, GET, "/market/alarm/list", BUILD { p.set("symbolCode", a.s("symbolCode")); }),
    OP(changeWarning, POST, "/market/alarm/update", BUILD {
        warningEntries(a, p);
        p.set("id", a.s("id"));
        p.set("switchFlag", a.b("switchFlag"));
    }),
    OP(updateWarningSwitch, POST, "/market/alarm/updateSwitch", BUILD { p.set("id", a.s("id")); p.set("switchFlag", a.b("switchFlag")); }),
    OP(marketCategory, GET, "/market/symbol/category", NONE),
    OP(allCategorySymbolList, GET, "/symbol/category/list", NONE),
    OP(watchList, GET, "/market/watchlist", BUILD { Q_UNUSED(a); p.set("openTimeSharingDiagram", showUpdateTime()); }),
    OP(revenuRanking, GET, "/market/symbol/recommend", NONE),
    OP(newsCategories, GET, "/news/category", NONE),
    OP(voucherSymbolList, GET, "/market/voucherSymbolList", NONE),

    // Trading accounts, orders, positions and voucher trades.
    OP(leverageList, GET, "/trade/account/leverageList", NONE),
    OP(updateLeverage, PUT, "/trade/account/leverage", BUILD { p.set("leverage", a.s("leverage")); }),
    OP(preLeverage, PUT, "/trade/account/preLeverage", BUILD { p.set("leverage", a.s("leverage")); }),
    OP(pageInfo, GET, "/trade/account/open/pageInfo", BUILD { p.set("region", a.s("region")); }),
    OP(mtSymbolInfo, GET, "/trade/symbol/info", BUILD { p.set("symbolCode", a.s("symbolCode")); }),
    OP(openOrder, POST, "/trade/order/open", BUILD {
        const auto m = a.get<TranscationSubmitModel>("submitModel");
        p.opt("symbol", m.symbolCode);
        p.set("direction", m.type.direction());
        p.opt("volume", optionalText(m.lots));
        p.opt("price", optionalText(m.price));
        p.opt("sl", optionalText(m.stopLoss));
        p.opt("tp", optionalText(m.takeProfit));
        p.opt("copyId", a.raw("copyId"));
    }),
    OP(closeOrder, POST, "/trade/order/close", BUILD {
        p.opt("orderId", a.raw("orderId"));
        p.opt("volume", a.raw("volume"));
        p.opt("price", a.raw("price"));
    }),
    OP(updateOrder, PUT, "/trade/order/update", BUILD {
        p.set("orderId", a.s("orderId"));
        p.set("sl", zeroWhenEmpty(a.s("sl")));
        p.set("tp", zeroWhenEmpty(a.s("tp")));
    }),
    OP(addPendingOrder, POST, "/trade/pending/add", BUILD {
        const auto m = a.get<TranscationSubmitModel>("submitModel");
        p.opt("symbol", m.symbolCode);
        p.set("direction", m.type.direction());
        p.opt("volume", optionalText(m.lots));
        p.opt("pendingPrice", optionalText(m.pendingPrice));
        p.opt("sl", optionalText(m.stopLoss));
        p.opt("tp", optionalText(m.takeProfit));
    }),
    OP(cancelPending, PUT, "/trade/pending/cancel", BUILD { p.set("orderId", a.s("orderId")); }),
    OP(updatePending, PUT, "/trade/pending/update", BUILD {
        p.set("orderId", a.s("orderId"));
        p.set("pendingPrice", a.s("pendingPrice"));
        p.set("sl", zeroWhenEmpty(a.s("sl")));
        p.set("tp", zeroWhenEmpty(a.s("tp")));
    }),
    OP(mtAccountCapital, GET, "/trade/account/capital", BUILD { p.set("accountId", a.s("accountId")); }),
    OP(mtAccountPwdByEmail, GET, "/trade/account/password/sendEmail", BUILD { p.set("accountId", a.s("accountId")); }),
    OP(mtAccountPwdByPhone, GET, "/trade/account/password/sendSms", BUILD { p.set("accountId", a.s("accountId")); }),
    OP(changeMTAccountPwd, PUT, "/trade/account/password/change", BUILD {
        p.set("accountId", a.s("accountId"));
        p.set("oldPassword", a.s("oldPwd"));
        p.set("newPassword", a.s("newPwd"));
    }),
    OP(sendDownloadLinkToEmail, GET, "/trade/account/mt5/download/email", BUILD { p.set("accountId", a.s("accountId")); }),
    OP(positionDetail, GET, "/trade/query/holdPosition/detail", BUILD { p.set("orderId", a.s("detailId")); }),
    OP(voucherPositionDetail, GET, "/trade/query/voucherOrderHoldPosition/detail", BUILD { p.set("voucherOrderNo", a.s("voucherOrderNo")); }),
    OP(closePositionList, GET, "/trade/query/closePosition/list", BUILD {
        p.set("from", a.d("from"));
        p.set("to", a.d("to"));
        page20(p, "page", a.i("page"));
    }),
    OP(voucherClosePositionList, GET, "/trade/query/voucherClosePosition/list", BUILD { p.set("page", a.i("page")); p.set("pageSize", a.i("pageSize")); }),
    OP(closePositionDetail, GET, "/trade/query/closePosition/detail", BUILD { p.set("dealId", a.s("detailId")); }),
    OP(voucherClosePositionDetail, GET, "/trade/query/voucherOrderClosePosition/detail", BUILD { p.set("voucherOrderNo", a.s("voucherOrderNo")); }),
    OP(capitalList, GET, "/trade/query/capitalFlow/list", BUILD {
        p.set("from", a.d("from"));
        p.set("to", a.d("to"));
        page20(p, "page", a.i("page"));
    }),
    OP(voucherInfo, GET, "/voucher/trade/order/pre", BUILD { p.set("symbolCode", a.s("symbolCode")); }),
    OP(openVoucherOrder, POST, "/voucher/trade/order/open", BUILD {
        const auto m = a.get<TranscationSubmitModel>("submitModel");
        const auto v = a.get<VouchersInfoModel>("voucher");
        p.set("direction", m.type.direction());
        p.set("symbol", m.symbolCode);
        p.set("volume", v.volume);
        p.set("voucherId", v.voucherId);
        p.set("random", QDateTime::currentMSecsSinceEpoch() / 1000.0);
        p.set("slPoint", v.slPoint);
        p.set("tpPoint", v.tpPoint);
    }),
    OP(closeVoucherOrder, POST, "/voucher/trade/order/close", BUILD { p.set("voucherOrderNo", a.s("voucherOrderNo")); }),
    OP(mtAccountList, GET, "/trade/account/list", NONE),
    OP(mtAccountOpenInfo, GET, "/trade/account/open/info", NONE),
    OP(positionList, GET, "/trade/query/holdPositionRealtime/list", NONE),
    OP(pendingList, GET, "/trade/query/pendingRealtime/list", NONE),
    OP(openStatus, GET, "/trade/account/open/status", NONE),
    OP(statistic, GET, "/trade/query/statistic", NONE),
    OP(indexVouchers, GET, "/voucher/indexVoucher", NONE),

    // Deposits and withdrawals. addOrUpdateWithdrawalAccount's path follows isUpdate (see ORVNetwork::path).
    OP(addOrUpdateWithdrawalAccount, POST, "/pay/withdraw/user/add", BUILD {
        const auto m = a.get<WithdrawalInfoModel>("model");
        p.set("address", m.address);
        p.set("bankId", m.bankId);
        p.set("cardBank", m.cardBank);
        p.set("city", m.city);
        p.set("email", m.email);
        p.set("firstname", m.firstname);
        p.set("lastname", m.lastname);
        p.set("phone", m.phone);
        p.set("gender", m.gender);
        p.set("locationId", m.locationId);
        p.set("cardNumber", m.cardNumber);
        p.opt("branchName", m.branchName);
        p.opt("branchCode", m.branchCode);
        p.opt("verifyCode", a.raw("verfyCode"));
        p.opt("birthdayDate", m.birthdayDate);
        p.opt("issueDate", m.issueDate);
        p.opt("expireDate", m.expireDate);
        p.opt("middlename", m.middlename);
        p.opt("postcode", m.postCode);
        p.opt("state", m.state);
        p.opt("cpf", m.cpf);
        p.opt("accountType", m.accountType);
        p.opt("accountTypeDesc", m.accountTypeDesc);
    }),
    OP(withdrawalPageInfo, GET, "/pay/withdraw/common/pageInfo", BUILD { p.set("channelId", a.s("channelId")); }),
    OP(withdrawal, POST, "/pay/withdraw/common", BUILD { p.set("money", a.s("money")); p.set("channelId", a.s("channelId")); }),
    OP(calculateWithdrawalOrder, GET, "/pay/withdraw/common/calcOrder", BUILD { p.set("money", a.s("money")); p.set("channelId", a.s("channelId")); }),
    OP(withdrawalRecordList, GET, "/pay/withdraw/common/records", BUILD { page20(p, "pageNum", a.i("pageNo")); }),
    OP(withdrawalRecordDetail, GET, "/pay/withdraw/common/detail", BUILD { p.set("withdrawNo", a.s("withdrawalNo")); }),
    OP(addZotaWithdrawalBankCard, POST, "/pay/withdraw/zota/account/add", zotaCardEntries),
    OP(updateZotaWithdrawalBankCard, POST, "/pay/withdraw/zota/account/update", zotaCardEntries),
    OP(zotaBankList, GET, "/pay/bank/list", BUILD {
        p.set("channel", a.s("channel"));
        p.set("operationType", rawValue(a.get<CommonCapitalOperationType>("operationType")));
    }),
    OP(cancelWithdraw, PUT, "/pay/withdraw/common/cancel", BUILD { p.set("withdrawNo", a.s("withdrawNo")); }),
    OP(feeInfo, GET, "/pay/withdraw/common/withdrawFeeInfo", BUILD { p.set("type", a.s("type")); p.set("channelId", a.s("channelId")); }),
    OP(subChannelList, GET, "/pay/channel/sublist", BUILD { p.set("channelId", a.s("channelId")); }),
    OP(h5PayAddress, GET, "/pay/h5/h5Page", BUILD { p.set("channelId", a.s("channelId")); p.set("money", a.s("amount")); }),
    OP(channelRate, GET, "/pay/exchange/rate/list", BUILD { p.set("channelId", a.s("channelId")); }),
    OP(addRemit, POST, "/pay/remittance/order", BUILD { p.set("channelId", a.s("channelId")); p.set("orderRecharge", a.s("orderRecharge")); }),
    OP(cancelRemit, POST, "/pay/remittance/cancelTransfer", BUILD { p.set("id", a.s("transferId")); }),
    OP(transferDetail, GET, "/pay/remittance/transferDetail", BUILD { p.set("id", a.s("transferId")); }),
    OP(submitRemit, POST, "/pay/remittance/transferInfo", BUILD {
        p.set("actualMoney", a.s("actualMoney"));
        p.set("cardNo", a.s("cardNo"));
        p.set("name", a.s("name"));
        p.set("remittanceNo", a.s("remittanceNo"));
        p.opt("time", a.raw("time"));
        p.opt("remark", a.raw("remark"));
        p.opt("pictureVoucher", a.raw("pictureVoucher"));
    }),
    OP(remitList, GET, "/pay/remittance/transferList", BUILD { page20(p, "pageNo", a.i("pageNo")); }),
    OP(orderDetail, GET, "/pay/order/orderDetail", BUILD { p.set("orderNo", a.s("orderNo")); }),
    OP(orderList, GET, "/pay/order/orderList", BUILD { page20(p, "pageNo", a.i("pageNo")); }),
    OP(addUSDT, POST, "/pay/digital/currency/order", BUILD { p.set("channelId", a.s("channelId")); p.set("orderRecharge", a.s("orderRecharge")); }),
    OP(cancelUSDT, POST, "/pay/digital/currency/cancelTransfer", BUILD { p.set("id", a.s("transferId")); }),
    OP(USDTDetail, GET, "/pay/digital/currency/transferDetail", BUILD { p.set("id", a.s("transferId")); }),
    OP(USDTInfo, POST, "/pay/digital/currency/transferInfo", BUILD {
        p.set("amount", a.s("amount"));
        p.set("from", a.s("from"));
        p.set("txID", a.s("txID"));
        p.set("remittanceNo", a.s("remittanceNo"));
        p.opt("pictureVoucher", a.raw("pictureVoucher"));
    }),
    OP(USDTList, GET, "/pay/digital/currency/transferList", BUILD { page20(p, "pageNo", a.i("pageNo")); }),
    OP(USDTDetailWithOrderNo, GET, "/pay/digital/currency/transferDetail", BUILD { p.set("orderNo", a.s("orderNo")); }),
    OP(bankList, GET, "/pay/withdraw/banks", NONE),
    OP(withdrawalAccountInfo, GET, "/pay/withdraw/user/check", NONE),
    OP(zotaWithdrawalBankCard, GET, "/pay/withdraw/zota/account/query", NONE),
    OP(checkZotaAccount, GET, "/pay/withdraw/zota/account/check", NONE),
    OP(zotaCardAccountType, GET, "/pay/withdraw/zota/account/accountType", NONE),
    OP(epayCardAccountType, GET, "/pay/withdraw/user/accountType", NONE),
    OP(withdrawChannel, GET, "/pay/withdraw/common/channel", NONE),
    OP(riskAmount, GET, "/pay/withdraw/risk", NONE),
    OP(channelList, GET, "pay/channel/list", NONE),
    OP(tutorial, GET, "/pay/digital/currency/tutorial", NONE),

    // User, sign-in, identity, region and messages.
    OP(login, PUT, "/user/auth/login", BUILD {
        p.set("password", a.s("pwd"));
        p.opt("mobile", a.raw("mobile"));
        p.opt("email", a.raw("email"));
    }),
    OP(register_, POST, "/user/auth/register", BUILD {
        p.set("password", a.s("pwd"));
        p.set("verificationCode", a.s("verifyCode"));
        p.opt("inviteCode", a.raw("invitationCode"));
        accountEntries(a, p);
    }),
    OP(updateUserInfo, PUT, "/user/info/update", BUILD {
        p.opt("locale", a.raw("local"));
        p.opt("nickname", a.raw("nickname"));
        p.opt("profilePhoto", a.raw("profilePhoto"));
    }),
    OP(modifyPwd, PUT, "/user/auth/password/modify", BUILD { p.set("oldPassword", a.s("origin")); p.set("newPassword", a.s("new")); }),
    OP(resetPwd, PUT, "/user/auth/password/reset", BUILD {
        p.set("password", a.s("pwd"));
        p.set("verificationCode", a.s("verifyCode"));
        accountEntries(a, p);
    }),
    OP(sendCode, POST, "/user/vcode/send", BUILD {
        p.set("dest", a.s("dest").trimmed());
        p.set("type", rawValue(a.get<CommonVerifyCodeType>("type")));
    }),
    OP(checkCode, PUT, "/user/vcode/verify", BUILD {
        p.set("dest", a.s("dest").trimmed());
        p.set("type", rawValue(a.get<CommonVerifyCodeType>("type")));
        p.set("verificationCode", a.s("code"));
    }),
    OP(updateEmail, PUT, "/user/info/update/email", BUILD {
        p.set("email", a.s("email").trimmed());
        p.opt("newEmailCode", a.raw("newEmailCode"));
        p.opt("oldEmailCode", a.raw("oldEmailCode"));
        p.opt("mobileCode", a.raw("mobileCode"));
    }),
    OP(updateMobile, PUT, "/user/info/update/mobile", BUILD {
        p.set("mobile", a.s("mobile"));
        p.set("newMobileCode", a.s("newMobileCode"));
        p.opt("oldMobileCode", a.raw("oldMobileCode"));
        p.opt("emailCode", a.raw("emailCode"));
    }),
    OP(updateIdentifier, PUT, "/user/info/update/identity/audit", BUILD {
        p.opt("name", a.raw("name"));
        p.opt("birthday", a.raw("birthday"));
        p.opt("documentNo", a.raw("documentNo"));
        p.opt("documentType", a.raw("documentType"));
        p.opt("photos", a.raw("photos"));
        p.opt("region", a.raw("region"));
    }),
    OP(destruction, PUT, "/user/auth/destruction", BUILD {
        p.set("serverType", a.s("serverType"));
        p.set("verificationCode", a.s("code"));
        p.opt("documentType", a.raw("documentType"));
        p.opt("idNo", a.raw("idNo"));
        p.opt("img", a.raw("img"));
        p.opt("name", a.raw("name"));
    }),
    OP(messageList, GET, "/front/message/list", BUILD { page20(p, "pageNo", a.i("pageNo")); p.set("type", a.s("type")); }),
    OP(noticeList, GET, "/front/message/notice/list", BUILD { page20(p, "pageNo", a.i("pageNo")); }),
    OP(updateRegion, PUT, "/user/region/update", BUILD { p.set("region", a.s("region")); }),
    OP(refreshToken, PUT, "/user/auth/token/refresh", NONE),
    OP(userInfo, GET, "/user/info", NONE),
    OP(identyRegionList, GET, "/user/info/identity/region/list", NONE),
    OP(isVip, GET, "/user/vip", NONE),
    OP(destroyStatus, GET, "/user/auth/userDestroyStatus", NONE),
    OP(docuementType, GET, "/user/auth/documentType", NONE),
    OP(messageTypeList, GET, "/front/message/type", NONE),
    OP(unreadMessage, GET, "/front/message/unread", NONE),
    OP(noticeUnread, GET, "/front/message/notice/unread", NONE),
    OP(kyc, GET, "/user/info/identity/status", NONE),
    OP(noticeIndex, GET, "/front/message/notice/index", NONE),
    OP(userRegion, GET, "/user/region", NONE),
    OP(avaiableRegionList, GET, "/user/region/available", NONE),

    // Copy trading and master rankings.
    OP(geniusRanking, GET, "/follow/master/masterRankingList", BUILD { p.set("rankingRequest", rawValue(a.get<CommonRankingType>("type"))); }),
    OP(geniusInfo, GET, "/follow/master/masterInfo", BUILD {
        p.set("masterUserId", a.s("geniusId"));
        if (a.has("type"))
            p.set("masterType", rawValue(a.get<CommonRankingType>("type")));
    }),
    OP(followList, GET, "/follow/order/orderList", BUILD {
        page20(p, "pageNum", a.i("pageNo"));
        p.set("category", a.s("category"));
        p.set("orderCondition", a.s("orderCondition"));
    }),
    OP(followListWithSymbol, GET, "/follow/order/orderListBySymbolCode", BUILD { page20(p, "pageNum", a.i("pageNo")); p.set("symbolCode", a.s("code")); }),
    OP(focusList, GET, "/follow/likeMaster/followList", BUILD { page20(p, "pageNum", a.i("pageNo")); }),
    OP(focus, GET, "/follow/likeMaster/follow", BUILD { p.set("followFlag", a.b("status")); p.set("masterUserId", a.s("masterUserId")); }),
    OP(geniusOrderList, GET, "/follow/order/masterOrderList", BUILD {
        page20(p, "pageNum", a.i("pageNo"));
        p.set("masterUserId", a.s("geniusId"));
        p.set("type", rawValue(a.get<CommonGeniusOrderListType>("type")));
    }),
    OP(geniusPushOrder, POST, "/follow/order/publishOrder", BUILD { p.set("openOrderId", a.s("orderId")); }),
    OP(geniusOrderDetail, GET, "/follow/order/orderDetail", BUILD { p.set("followOrderId", a.s("orderId")); }),
    OP(geniusMyOrderList, POST, "/follow/order/mineOrder", BUILD {
        p.set("mineOrderType", a.b("isPublish") ? QStringLiteral("PUBLISH") : QStringLiteral("FOLLOW"));
        page20(p, "pageNum", a.i("pageNo"));
    }),
    OP(beGeniusHistory, GET, "/follow/master/beMasterHistory", BUILD {
        p.set("masterType", rawValue(a.get<CommonRankingType>("type")));
        page20(p, "pageNum", a.i("pageNo"));
    }),
    OP(geniusBonus, GET, "/follow/order/followBonus", BUILD { p.set("volume", a.s("volume")); }),
    OP(profitRankingList, GET, "/follow/master/profitRankingList", BUILD {
        p.set("daysAgo", a.i("daysAgo"));
        p.set("pageNum", a.i("pageNum"));
        p.set("pageSize", a.i("pageSize"));
    }),
    OP(geniusInfoMine, GET, "/follow/master/mine", NONE),
    OP(geniusEject, GET, "/follow/master/masterEject", NONE),
    OP(geniusAlternativeProgress, GET, "/follow/master/masterAlternativeProgress", NONE),
    OP(profitRankingPopup, GET, "/follow/master/profitRankingPopup", NONE),
    OP(profitRankingInfo, GET, "/follow/master/mineProfitRankingInfo", NONE),

    // Live rooms and chat.
    OP(addPageViews, POST, "/live/addPageviews", BUILD { p.set("recordId", a.i("recordId")); }),
    OP(orderColumn, POST, "/live/orderColumn", BUILD { p.set("columnId", a.i("columnId")); p.set("orderFlag", a.b("flag")); }),
    OP(playbackList, GET, "/live/playbackList", BUILD { page20(p, "pageNo", a.i("pageNo")); p.opt("columnId", a.raw("columnId")); }),
    OP(recordDetail, GET, "/live/recordDetail", BUILD { p.set("recordId", a.i("recordId")); }),
    // The message id travels with the case but the server's history call does not take it.
    OP(lastIMList, GET, "/im/lastList", BUILD { p.set("roomId", a.s("roomId")); p.set("length", a.s("length")); }),
    OP(houseMasterIMList, GET, "/im/houseMasterList", BUILD {
        p.set("roomId", a.s("roomId"));
        p.set("length", a.s("length"));
        p.opt("id", a.raw("msgId"));
    }),
    OP(sendMsg, POST, "/im/sendMsg", BUILD { p.set("roomId", a.s("roomId")); p.set("content", a.s("content")); }),
    OP(columnList, GET, "/live/columnList", NONE),
    OP(livingList, GET, "/live/livingList", NONE),
    OP(isHoster, GET, "/im/houseMasterFlag", NONE),

    // Activities, rewards, tasks, coupons and invitations. couponsList's path follows its type.
    OP(bonusInfo, GET, "activity/welcome/bonusInfo", BUILD { p.set("latest", a.b("latest")); }),
    OP(couponsList, GET, "/redpackage/available", BUILD { page20(p, "pageNum", a.i("pageNo")); }),
    OP(getCoupon, POST, "/redpackage/get", BUILD { p.set("id", a.s("id")); }),
    OP(firstRechargeDeposit, POST, "/activity/firstRecharge/deposit", BUILD { p.set("channelId", a.s("channelId")); p.set("rewardId", a.s("rewardId")); }),
    OP(firstRechargeCalc, GET, "/activity/firstRecharge/calcBonusAndCash", BUILD { p.set("money", a.s("money")); p.set("surplusExpireTime", a.d("surplusExpireTime")); }),
    OP(couponList, GET, "/coupon/couponList", BUILD { p.opt("symbolType", a.raw("symbolType")); }),
    OP(couponListBy, GET, "/coupon/couponListBySymbolCode", BUILD { p.set("symbolCode", a.s("symbolCode")); }),
    OP(exchangeCoupon, POST, "/coupon/exchangeCoupon", BUILD { p.set("couponId", a.s("couponId")); }),
    OP(userCouponList, GET, "/coupon/userCouponList", BUILD {
        p.set("pageNo", a.i("pageNo"));
        p.set("pageSize", a.i("pageSize"));
        p.set("status", a.s("status"));
    }),
    OP(integralRecord, GET, "/integral/integralRecord", BUILD {
        page20(p, "pageNo", a.i("pageNo"));
        p.set("direction", rawValue(a.get<CommonIntegralDirection>("direction")));
    }),
    OP(mission, GET, "/mission", BUILD { p.set("missionType", rawValue(a.get<CommonTaskType>("type"))); }),
    OP(missionGet, POST, "/mission/get", BUILD { p.set("id", a.s("id")); }),
    OP(boxProgress, GET, "/mission/mysteriousTreasureProgress", BUILD { p.set("missionType", rawValue(a.get<CommonTaskBoxType>("type"))); }),
    OP(boxOpen, POST, "/mission/receiveTreasureChest", BUILD { p.set("missionType", rawValue(a.get<CommonTaskBoxType>("type"))); }),
    OP(bindInviter, POST, "/activity/invite/bindInviter", BUILD { p.set("inviteCode", a.s("code")); }),
    OP(inviteHistory, GET, "/activity/invite/historyStatistics", BUILD { page20(p, "pageNo", a.i("pageNo")); }),
    OP(monthInvitees, GET, "/activity/invite/monthInviteesList", BUILD {
        p.set("sortType", a.s("sortType"));
        p.set("yearMonth", a.s("yearMonth"));
        page20(p, "pageNo", a.i("pageNo"));
    }),
    OP(invitees, GET, "/activity/invite/inviteesList", BUILD { page20(p, "pageNo", a.i("pageNo")); p.opt("inviteProgressType", a.raw("inviteProgressType")); }),
    OP(remind, POST, "/activity/invite/remindProgress", BUILD { p.set("inviteesId", a.s("inviteesId")); p.set("inviteesRemindType", a.s("inviteesRemindType")); }),
    OP(getInviteRedpackage, POST, "/activity/invite/getRedPackage", BUILD { p.set("inviteesId", a.s("inviteesId")); p.set("redpackageId", a.s("redpackageId")); }),
    OP(inviteRewardFlow, GET, "/activity/invite/rewardFlow", BUILD {
        p.set("yearMonth", a.s("yearMonth"));
        p.set("pageNo", qint64(1));
        p.set("pageSize", qint64(10000));
    }),
    OP(cashBackExchangeRecords, POST, "/activity/bonus/exchangeRecord", BUILD { page20(p, "pageNum", a.i("pageNo")); }),
    OP(cashBackRecords, POST, "/activity/bonus/bonusRecord", BUILD { page20(p, "pageNum", a.i("pageNo")); }),
    OP(cashBackFriendHelpDetail, GET, "/activity/bonus/friendHelpDetail", BUILD { page20(p, "pageNum", a.i("pageNo")); }),
    OP(completeTest, GET, "/activity/answer/answerStatus", NONE),
    OP(couponsCanReceive, GET, "/redpackage/canReceive", NONE),
    OP(transferInfo, GET, "/activity/transfer/calcTransferInfo", NONE),
    OP(firstRechargeInfo, GET, "/activity/firstRecharge/getFirstRechargeInfo", NONE),
    OP(depositActivity, GET, "/activity/deposit/info", NONE),
    OP(hotCouponList, GET, "/coupon/hotCouponList", NONE),
    OP(newUserCoupon, GET, "/coupon/newUserCoupon", BUILD { Q_UNUSED(a); p.set("pageNum", qint64(1)); p.set("pageSize", qint64(10000)); }),
    OP(integral, GET, "/integral/integral", NONE),
    OP(missionCategory, GET, "/mission/category", NONE),
    OP(signIn, GET, "sign/signIn", NONE),
    OP(signInProgress, GET, "sign/signProgress", NONE),
    OP(signRecord, GET, "/sign/signRecord", NONE),
    OP(inviteBindInfo, GET, "/activity/invite/bindInfo", NONE),
    OP(inviteRedpackage, GET, "/activity/invite/redPackage", NONE),
    OP(inviterData, GET, "/activity/invite/inviterData", NONE),
    OP(inviteBroadcast, GET, "/activity/invite/rewardFlowBroadcast", BUILD { Q_UNUSED(a); p.set("pageNo", qint64(1)); p.set("pageSize", qint64(20)); }),
    OP(monthInviterData, GET, "/activity/invite/monthInviterInfo", NONE),
    OP(receiveCash, POST, "/activity/invite/receiveCash", NONE),
    OP(cashBackInfo, GET, "/activity/bonus/bonusInfo", NONE),
    OP(cashBackExchange, POST, "/activity/bonus/bonusExchange", NONE),
    OP(cashBackRecommandTask, GET, "/activity/bonus/recommendTask", NONE),
};
// clang-format on

#undef OP
#undef NONE
#undef BUILD

// Derived from the array, so adding a row needs no second edit. This works only while Catalogue is
// a real array in this scope; on a pointer the division would give a meaningless number.
constexpr std::size_t OperationCount = sizeof(Catalogue) / sizeof(Catalogue[0]);

// Finds the row for a case by using its value as an index. A new case therefore needs its row at
// the matching position, not merely somewhere in the table. The check looks at rows and the index
// is then used as it is, so the argument must be a case that has a row.
const Operation &entry(Case operation)
{
    // Rows are in declaration order, so the case's value is its row.
    static const bool ordered = [] {
        // Runs once, on the first lookup, because it initialises a function-local static; C++
        // makes that initialisation thread-safe. Example: banner is row 5 and menu row 6, so if
        // the two rows were swapped, the loop would stop at i = 5, where it finds menu with the
        // value 6.
        for (std::size_t i = 0; i < OperationCount; ++i) {
            // qFatal ends the program by default. Stopping is preferred to carrying on, since a
            // shifted table would send requests to the wrong endpoint with the wrong parameters.
            if (static_cast<std::size_t>(Catalogue[i].operation) != i)
                qFatal("ORVNetwork catalogue row %zu is out of order", i);
        }
        // The result carries no information, as a failed check does not get this far. It exists to
        // give the static something to be initialised with.
        return true;
    }();
    Q_UNUSED(ordered);
    // The reference points into the constant table, so callers may keep it without copying.
    return Catalogue[static_cast<std::size_t>(operation)];
}

} // namespace

// With one row per case in order, valid case values run from 0 to this number minus 1, which makes
// it usable as the upper bound of a loop over the operations.
int ORVNetwork::operationCount()
{
    return static_cast<int>(OperationCount);
}

// Answers for a bare case, without associated values. That is possible because no verb depends on
// them, unlike two of the paths.
ORVNetwork::Method ORVNetwork::methodOf(Case operation)
{
    return entry(operation).method;
}

// Returns the identifier of the case, not its path. Cases that share an endpoint, such as
// regionCode and regionCodeList, stay distinguishable by it.
QString ORVNetwork::name() const
{
    return QString::fromLatin1(entry(m_case).name);
}

// Reads the same row field as methodOf, for the case this object holds.
ORVNetwork::Method ORVNetwork::method() const
{
    return entry(m_case).method;
}

// Most cases take their path straight from the table; two pick between a pair of endpoints by
// looking at an associated value. For those two the table's path is not consulted, so a change of
// endpoint has to be made here.
QString ORVNetwork::path() const
{
    switch (m_case) {
    case Case::addOrUpdateWithdrawalAccount:
        // A missing isUpdate reads as false and selects the "add" path. The flag steers the path
        // alone: the builder for this case doesn't put it into the parameters.
        return m_values.value(QStringLiteral("isUpdate")).toBool() ? QStringLiteral("/pay/withdraw/user/update")
                                                                   : QStringLiteral("/pay/withdraw/user/add");
    case Case::couponsList:
        // Only the archive type leads to the archive path; every other type gets the available
        // list. The type is not sent as a parameter, so the path is the server's sole sign of
        // which list is wanted.
        return m_values.value(QStringLiteral("type")).value<CommonCounponsType>() == CommonCounponsType::archive
                   ? QStringLiteral("/redpackage/archive")
                   : QStringLiteral("/redpackage/available");
    default:
        return QString::fromLatin1(entry(m_case).path);
    }
}

// Decides whether plainParameters may fill in an accountId. It doesn't remove one that a builder
// wrote. The default is true, so a new case gets the account automatically unless it is listed
// here, and that includes operations such as login.
bool ORVNetwork::needsAccountId() const
{
    if (m_case == Case::updateWatchList)
        return false;
    // leverageList wants the account only when isAccount is set; a missing flag counts as false.
    // The row has no builder, so with false the request goes out without parameters.
    if (m_case == Case::leverageList)
        return m_values.value(QStringLiteral("isAccount")).toBool();
    return true;
}

// Builds the complete parameter map for this case. The builder has to run before the account rule,
// because the rule checks whether an accountId is already there and because the feed builder
// replaces the whole map, which would discard an earlier insert. Example: userInfo has no builder,
// so with a first account "123" the result is just accountId=123.
QVariantMap ORVNetwork::plainParameters() const
{
    // Starts empty on each call, so nothing carries over between builds. Repeated calls can still
    // differ, since the shared context is read again and openVoucherOrder includes the current
    // time.
    QVariantMap map;
    const Operation &op = entry(m_case);
    // Rows declared with NONE have a null pointer here.
    if (op.build) {
        // Binds to the local map by reference, so the builder's writes are visible to the account
        // rule below without copying anything back.
        Params params{map};
        op.build(Args{m_values}, params);
    }
    // The account rule: the first trading account, unless the operation names an account itself (the MT5
    // account services must act on the account they were given).
    if (needsAccountId() && map.value(QStringLiteral("accountId")).toString().isEmpty()) {
        // Reached when accountId is missing or blank. For instance, mtAccountCapital without an
        // account writes an empty accountId, which counts as not named and is replaced by the
        // first account.
        const QString accountId = RequestContext::shared().firstAccountId();
        // Without a known account the map is left as the builder made it: the key stays absent, or
        // stays blank if the builder wrote it blank. The request is still produced, so callers
        // can't take a filled accountId for granted.
        if (!accountId.isEmpty())
            map.insert(QStringLiteral("accountId"), accountId);
    }
    return map;
}
