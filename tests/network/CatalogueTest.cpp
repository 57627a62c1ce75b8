/*
 * Checks the request that each network operation describes: its name, method, path and parameters.
 * The tests build ORVNetwork values with fixed arguments, read them back and, where there are
 * entries, compare the parameter map, flattened to one line by canon(), with a literal. One large
 * table covers the plain operations, and separate tests cover eight others: those that name an
 * account, the withdrawal account form, the voucher order and the upload. Another test pins the
 * number of operations and their split by method. The fixture resets the shared RequestContext
 * around every test, because one of them installs an account provider there.
 */
#include "network/ORVNetwork.h"
#include "network/RequestContext.h"

#include <QDateTime>
#include <QSet>

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

// The operation catalogue: every case's method, path and parameter entries, read without a trading account
// so that only the case's own entries appear.
namespace {

using M = ORVNetwork::Method;

// "key:value" pairs sorted by key; texts quoted, so a Boolean or number sent as text shows up.
QString canon(const QVariantMap &map)
{
    // Takes one piece of text per map entry, joined at the end. An empty map gives an empty
    // string, which is how a row with "" states that an operation has no entries at all. That
    // differs from keys:'', where the key is present with an empty text.
    QStringList out;
    // QVariantMap iterates in ascending key order, whatever order the operation inserted its
    // entries in. Expected strings must be written in that order too: modifyPwd takes the old
    // password first, yet its text starts with newPassword because n sorts before o.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant &v = it.value();
        QString text;
        // The stored type decides the form, not how the value looks. A score stored as the number
        // 4 prints as score:4, while the same digit stored as text would print as score:'4' and
        // fail the comparison.
        switch (v.typeId()) {
        case QMetaType::QString:
            // Null and empty strings look the same here, both as ''. The quotes also mark where a
            // text ends, since entries are separated by spaces: content:'Spread too wide' score:4
            // is two entries. Quotes inside a text are not escaped.
            text = u'\'' + v.toString() + u'\'';
            break;
        case QMetaType::Bool:
            text = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            break;
        // The braces give d its own scope. Without them the jump to default would cross the
        // initialisation of d, which C++ does not allow.
        case QMetaType::Double: {
            const double d = v.toDouble();
            // Whole doubles print without a fraction, so the cursor 1797453000.0 becomes
            // 1797453000 and cannot be told from an integer entry. Others use 15 significant
            // digits, which keeps 2.5 as 2.5 and avoids the trailing noise that 17 digits would
            // show for a value such as 0.1. The cast needs a finite value within the range of
            // qint64.
            text = d == std::floor(d) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
            break;
        }
        default:
            // Integers end up here whatever their width. So does every type not listed above, and
            // one that QVariant cannot convert to a number prints as 0, as an invalid variant
            // does. An operation that starts to send lists or maps needs its own case first, or
            // the text would hide their content.
            text = QString::number(v.toLongLong());
        }
        out.append(it.key() + u':' + text);
    }
    return out.join(u' ');
}

// A buy order with only the three fields that the openOrder row expects as entries: direction,
// symbol and volume. The limits stay unset, so that row also shows that they add no sl or tp key.
// The voucher test reuses this order and expects a different volume.
TranscationSubmitModel buyOrder()
{
    TranscationSubmitModel m;
    m.type = CommonTranscationType::buy();
    m.symbolCode = QStringLiteral("EURUSD");
    m.lots = QStringLiteral("0.01");
    return m;
}

// A pending order that fills both prices but only one of the two limits, so one row can show what
// is sent and what is not. The expected entries are direction:'SELL', pendingPrice:'1.0900',
// sl:'1.0950', symbol:'EURUSD' and volume:'0.10'. The volume keeps its trailing zero because lots
// travel as text.
TranscationSubmitModel pendingSell()
{
    TranscationSubmitModel m;
    m.type = CommonTranscationType::pending(false);
    m.symbolCode = QStringLiteral("EURUSD");
    m.lots = QStringLiteral("0.10");
    m.price = QStringLiteral("1.0843"); // not sent for pending orders
    m.pendingPrice = QStringLiteral("1.0900");
    m.stopLoss = QStringLiteral("1.0950");
    // An empty take profit leaves the tp key out when a pending order is added. Updating works
    // differently: the updateOrder and updatePending rows pass an empty limit and expect '0' in
    // its place.
    m.takeProfit = QString();
    return m;
}

// One expected operation. The target is held by value and built while the array is initialised, so
// all operations of a table exist before the first comparison. A Row owns no text: its pointers
// refer to string literals, which live as long as the program.
struct Row
{
    // Doubles as the trace text and, in the big table, as the expected result of name(), so there
    // it has to match the operation's own spelling, including the underscore in register_.
    const char *label;
    ORVNetwork target;
    ORVNetwork::Method method;
    const char *path;
    const char *params;
};

// RequestContext is shared by the whole process, so what a test sets there can outlast the test.
// Resetting before and after keeps an earlier suite, or the account provider installed further
// down, from adding to the entries read here. A test that needs an account has to install it in
// its own body, after SetUp() has run.
class CatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override { RequestContext::shared().reset(); }
    void TearDown() override { RequestContext::shared().reset(); }
};

// Walks the table and compares four properties per row. Many arguments are made-up texts named
// after the parameter, such as typeV, so a value under the wrong key shows up: messageList with
// typeV and 7 must give pageNo:7 pageSize:20 type:'typeV'. The page size is not an argument there;
// the operation adds it. A new operation needs a row here or an entry in the list of special
// names, and the totals in the next test change with it.
TEST_F(CatalogueTest, EveryOperationHasItsMethodPathAndEntries)
{
    // clang-format off
    const Row rows[] = {
    {"commonSwitch", ORVNetwork::commonSwitch(CommonSwitchType::pushWarning), M::GET, "/common/switch/getSwitch", "type:'MARKET_ALARM'"},
    {"commonSwitchs", ORVNetwork::commonSwitchs(QStringLiteral("typesV")), M::GET, "/common/switch/getSwitchList", "types:'typesV'"},
    {"updateCommonSwitch", ORVNetwork::updateCommonSwitch(CommonSwitchType::pushWarning, CommonSwitchStatus::disable), M::PUT, "/common/switch/updateSwitch", "status:'DISABLE' type:'MARKET_ALARM'"},
    {"profitPostList", ORVNetwork::profitPostList(7), M::GET, "/front/common/profitPost", "pageNo:7 pageSize:20"},
    {"updateFCMToken", ORVNetwork::updateFCMToken(QStringLiteral("tokenV")), M::PUT, "/front/common/fcmToken", "token:'tokenV'"},
    {"banner", ORVNetwork::banner(CommonBannerType::popup), M::GET, "/front/common/banner", "type:'INDEX_POPUP'"},
    {"menu", ORVNetwork::menu(QStringLiteral("typeV")), M::GET, "/front/common/menu", "type:'typeV'"},
    {"frontConfig", ORVNetwork::frontConfig(QStringList{"a", "b", "c"}), M::GET, "/front/common/config", "keys:'a,b,c'"},
    {"frontConfigText", ORVNetwork::frontConfigText(QStringList{}), M::GET, "/front/common/text", "keys:''"},
    {"feed", ORVNetwork::feed(QVariantMap{{"content", "Spread too wide"}, {"score", 4}}), M::POST, "/front/common/feedback", "content:'Spread too wide' score:4"},
    {"updateSymbolSwitch", ORVNetwork::updateSymbolSwitch(QStringLiteral("XAUUSD"), QStringLiteral("NEWS_ANALYSIS"), CommonSwitchStatus::enable), M::PUT, "/common/switch/updateSymbolSwitch", "status:'ENABLE' symbolCode:'XAUUSD' type:'NEWS_ANALYSIS'"},
    {"symbolSwitch", ORVNetwork::symbolSwitch(QStringLiteral("symbolCodeV"), QStringLiteral("typesV")), M::GET, "/common/switch/getSymbolSwitch", "symbolCode:'symbolCodeV' types:'typesV'"},
    {"regionCode", ORVNetwork::regionCode(), M::GET, "/common/region/code", ""},
    {"serviceSupport", ORVNetwork::serviceSupport(), M::GET, "/front/common/support", ""},
    {"versionUpdate", ORVNetwork::versionUpdate(), M::GET, "/front/common/update", ""},
    {"startApp", ORVNetwork::startApp(), M::PUT, "/front/common/start", ""},
    {"assembleInfo", ORVNetwork::assembleInfo(), M::GET, "front/assemble/indexInfo", ""},
    {"regionCodeList", ORVNetwork::regionCodeList(), M::GET, "/common/region/code", ""},
    {"marketSymbolDetail", ORVNetwork::marketSymbolDetail(QStringLiteral("symbolCodeV")), M::GET, "/market/symbol/detail", "symbolCode:'symbolCodeV'"},
    {"marketSymbolNewDetail", ORVNetwork::marketSymbolNewDetail(QStringLiteral("symbolCodeV")), M::GET, "/market/symbol/newDetail", "symbolCode:'symbolCodeV'"},
    {"symbolList", ORVNetwork::symbolList(QStringLiteral("FOREX"), QString()), M::GET, "/market/symbol/list", "categoryCode:'FOREX' openTimeSharingDiagram:true symbolCode:''"},
    {"symbolInfo", ORVNetwork::symbolInfo(QStringLiteral("symbolCodeV")), M::GET, "/symbol/symbol/info", "symbolCode:'symbolCodeV'"},
    {"symbolsPrice", ORVNetwork::symbolsPrice(QStringLiteral("symbolsStringV")), M::GET, "/market/symbol/price", "symbolCodeList:'symbolsStringV'"},
    {"updateWatchList", ORVNetwork::updateWatchList(QStringLiteral("watchListV")), M::PUT, "/market/watchlist/update", "watchlist:'watchListV'"},
    {"kLine", ORVNetwork::kLine(QStringLiteral("EURUSD"), CommonKLineType::h1, 1797453000.0), M::GET, "/market/kLine", "cursor:1797453000 symbolCode:'EURUSD' type:'MINUTE60'"},
    {"kLineForCurrentDay", ORVNetwork::kLineForCurrentDay(QStringLiteral("EURUSD"), CommonKLineType::t, 0), M::GET, "/market/kLineByCurrentTradingDay", "symbolCode:'EURUSD' type:'MINUTE1'"},
    {"analyzeList", ORVNetwork::analyzeList(QString(), 1), M::GET, "/news/analysis/list", "pageNo:1 pageSize:20"},
    {"analyzeListBy", ORVNetwork::analyzeListBy(QStringLiteral("symbolCodeV"), 7), M::GET, "/news/analysis/listBySymbolCode", "pageNo:7 pageSize:20 symbolCode:'symbolCodeV'"},
    {"socialSupport", ORVNetwork::socialSupport(12, false, CommonSocialType::live), M::GET, "/social/support", "supportFlag:false supportId:12 type:'LIVE'"},
    {"newsList", ORVNetwork::newsList(QStringLiteral("categoryV"), 7), M::GET, "/news/list", "category:'categoryV' pageNo:7 pageSize:20"},
    {"addWarning", ORVNetwork::addWarning(QuotationWarningRemindType::perday, QuotationWarningCompareType::le, QuotationWarningDirectionType::buy, QStringLiteral("2651.35"), QStringLiteral("XAUUSD")), M::POST, "/market/alarm/add", "alarmType:'DAY_ONCE' compareOperator:'LE' direction:'BUY' price:'2651.35' symbolCode:'XAUUSD'"},
    {"allWarnings", ORVNetwork::allWarnings(QString()), M::GET, "/market/alarm/allAlarm", ""},
    {"deleteWarnings", ORVNetwork::deleteWarnings(QStringList{"7", "9"}), M::POST, "/market/alarm/del", "ids:'7,9'"},
    {"warningDetail", ORVNetwork::warningDetail(QStringLiteral("idV")), M::GET, "/market/alarm/detail", "id:'idV'"},
    {"warningList", ORVNetwork::warningList(QStringLiteral("symbolCodeV")), M::GET, "/market/alarm/list", "symbolCode:'symbolCodeV'"},
    {"changeWarning", ORVNetwork::changeWarning(QuotationWarningRemindType::everytime, QuotationWarningCompareType::ge, QuotationWarningDirectionType::sell, QStringLiteral("1.085"), QStringLiteral("EURUSD"), QStringLiteral("31"), false), M::POST, "/market/alarm/update", "alarmType:'EVERY_ONCE' compareOperator:'GE' direction:'SELL' id:'31' price:'1.085' switchFlag:false symbolCode:'EURUSD'"},
    {"updateWarningSwitch", ORVNetwork::updateWarningSwitch(QStringLiteral("idV"), true), M::POST, "/market/alarm/updateSwitch", "id:'idV' switchFlag:true"},
    {"marketCategory", ORVNetwork::marketCategory(), M::GET, "/market/symbol/category", ""},
    {"allCategorySymbolList", ORVNetwork::allCategorySymbolList(), M::GET, "/symbol/category/list", ""},
    {"watchList", ORVNetwork::watchList(), M::GET, "/market/watchlist", "openTimeSharingDiagram:true"},
    {"revenuRanking", ORVNetwork::revenuRanking(), M::GET, "/market/symbol/recommend", ""},
    {"newsCategories", ORVNetwork::newsCategories(), M::GET, "/news/category", ""},
    {"voucherSymbolList", ORVNetwork::voucherSymbolList(), M::GET, "/market/voucherSymbolList", ""},
    {"leverageList", ORVNetwork::leverageList(false), M::GET, "/trade/account/leverageList", ""},
    {"updateLeverage", ORVNetwork::updateLeverage(QStringLiteral("leverageV")), M::PUT, "/trade/account/leverage", "leverage:'leverageV'"},
    {"preLeverage", ORVNetwork::preLeverage(QStringLiteral("leverageV")), M::PUT, "/trade/account/preLeverage", "leverage:'leverageV'"},
    {"pageInfo", ORVNetwork::pageInfo(QStringLiteral("regionV")), M::GET, "/trade/account/open/pageInfo", "region:'regionV'"},
    {"mtSymbolInfo", ORVNetwork::mtSymbolInfo(QStringLiteral("symbolCodeV")), M::GET, "/trade/symbol/info", "symbolCode:'symbolCodeV'"},
    {"openOrder", ORVNetwork::openOrder(buyOrder(), QString()), M::POST, "/trade/order/open", "direction:'BUY' symbol:'EURUSD' volume:'0.01'"},
    {"closeOrder", ORVNetwork::closeOrder(QStringLiteral("5550127"), QString(), QStringLiteral("1.08432")), M::POST, "/trade/order/close", "orderId:'5550127' price:'1.08432'"},
    {"updateOrder", ORVNetwork::updateOrder(QStringLiteral("5550127"), QString(), QStringLiteral("1.2345")), M::PUT, "/trade/order/update", "orderId:'5550127' sl:'0' tp:'1.2345'"},
    {"addPendingOrder", ORVNetwork::addPendingOrder(pendingSell()), M::POST, "/trade/pending/add", "direction:'SELL' pendingPrice:'1.0900' sl:'1.0950' symbol:'EURUSD' volume:'0.10'"},
    {"cancelPending", ORVNetwork::cancelPending(QStringLiteral("orderIdV")), M::PUT, "/trade/pending/cancel", "orderId:'orderIdV'"},
    {"updatePending", ORVNetwork::updatePending(QStringLiteral("88"), QStringLiteral("1.0900"), QStringLiteral("1.0950"), QString()), M::PUT, "/trade/pending/update", "orderId:'88' pendingPrice:'1.0900' sl:'1.0950' tp:'0'"},
    {"positionDetail", ORVNetwork::positionDetail(QStringLiteral("detailIdV")), M::GET, "/trade/query/holdPosition/detail", "orderId:'detailIdV'"},
    {"voucherPositionDetail", ORVNetwork::voucherPositionDetail(QStringLiteral("voucherOrderNoV")), M::GET, "/trade/query/voucherOrderHoldPosition/detail", "voucherOrderNo:'voucherOrderNoV'"},
    {"closePositionList", ORVNetwork::closePositionList(2.5, 7, 2.5), M::GET, "/trade/query/closePosition/list", "from:2.5 page:7 pageSize:20 to:2.5"},
    {"voucherClosePositionList", ORVNetwork::voucherClosePositionList(7, 7), M::GET, "/trade/query/voucherClosePosition/list", "page:7 pageSize:7"},
    {"closePositionDetail", ORVNetwork::closePositionDetail(QStringLiteral("detailIdV")), M::GET, "/trade/query/closePosition/detail", "dealId:'detailIdV'"},
    {"voucherClosePositionDetail", ORVNetwork::voucherClosePositionDetail(QStringLiteral("voucherOrderNoV")), M::GET, "/trade/query/voucherOrderClosePosition/detail", "voucherOrderNo:'voucherOrderNoV'"},
    {"capitalList", ORVNetwork::capitalList(2.5, 2.5, 7), M::GET, "/trade/query/capitalFlow/list", "from:2.5 page:7 pageSize:20 to:2.5"},
    {"voucherInfo", ORVNetwork::voucherInfo(QStringLiteral("symbolCodeV")), M::GET, "/voucher/trade/order/pre", "symbolCode:'symbolCodeV'"},
    {"closeVoucherOrder", ORVNetwork::closeVoucherOrder(QStringLiteral("voucherOrderNoV")), M::POST, "/voucher/trade/order/close", "voucherOrderNo:'voucherOrderNoV'"},
    {"mtAccountList", ORVNetwork::mtAccountList(), M::GET, "/trade/account/list", ""},
    {"mtAccountOpenInfo", ORVNetwork::mtAccountOpenInfo(), M::GET, "/trade/account/open/info", ""},
    {"positionList", ORVNetwork::positionList(), M::GET, "/trade/query/holdPositionRealtime/list", ""},
    {"pendingList", ORVNetwork::pendingList(), M::GET, "/trade/query/pendingRealtime/list", ""},
    {"openStatus", ORVNetwork::openStatus(), M::GET, "/trade/account/open/status", ""},
    {"statistic", ORVNetwork::statistic(), M::GET, "/trade/query/statistic", ""},
    {"indexVouchers", ORVNetwork::indexVouchers(), M::GET, "/voucher/indexVoucher", ""},
    {"withdrawalPageInfo", ORVNetwork::withdrawalPageInfo(QStringLiteral("channelIdV")), M::GET, "/pay/withdraw/common/pageInfo", "channelId:'channelIdV'"},
    {"withdrawal", ORVNetwork::withdrawal(QStringLiteral("moneyV"), QStringLiteral("channelIdV")), M::POST, "/pay/withdraw/common", "channelId:'channelIdV' money:'moneyV'"},
    {"calculateWithdrawalOrder", ORVNetwork::calculateWithdrawalOrder(QStringLiteral("moneyV"), QStringLiteral("channelIdV")), M::GET, "/pay/withdraw/common/calcOrder", "channelId:'channelIdV' money:'moneyV'"},
    {"withdrawalRecordList", ORVNetwork::withdrawalRecordList(7), M::GET, "/pay/withdraw/common/records", "pageNum:7 pageSize:20"},
    {"withdrawalRecordDetail", ORVNetwork::withdrawalRecordDetail(QStringLiteral("withdrawalNoV")), M::GET, "/pay/withdraw/common/detail", "withdrawNo:'withdrawalNoV'"},
    {"addZotaWithdrawalBankCard", ORVNetwork::addZotaWithdrawalBankCard(QStringLiteral("12"), QStringLiteral("1234567"), QStringLiteral("4821"), QString(), QStringLiteral("Shibuya"), QStringLiteral("0001"), QString()), M::POST, "/pay/withdraw/zota/account/add", "bankAccountNumber:'1234567' bankBranch:'Shibuya' bankId:'12' bankRoutingNumber:'0001' verifyCode:'4821'"},
    {"updateZotaWithdrawalBankCard", ORVNetwork::updateZotaWithdrawalBankCard(QStringLiteral("12"), QStringLiteral("1234567"), QStringLiteral("4821"), QStringLiteral("SAVINGS"), QString(), QString(), QStringLiteral("ヤマダ")), M::POST, "/pay/withdraw/zota/account/update", "bankAccountNumber:'1234567' bankAccountType:'SAVINGS' bankId:'12' nameInKatekana:'ヤマダ' verifyCode:'4821'"},
    {"zotaBankList", ORVNetwork::zotaBankList(QStringLiteral("ZOTA"), CommonCapitalOperationType::withdraw), M::GET, "/pay/bank/list", "channel:'ZOTA' operationType:'WITHDRAW'"},
    {"cancelWithdraw", ORVNetwork::cancelWithdraw(QStringLiteral("withdrawNoV")), M::PUT, "/pay/withdraw/common/cancel", "withdrawNo:'withdrawNoV'"},
    {"feeInfo", ORVNetwork::feeInfo(QStringLiteral("typeV"), QStringLiteral("channelIdV")), M::GET, "/pay/withdraw/common/withdrawFeeInfo", "channelId:'channelIdV' type:'typeV'"},
    {"subChannelList", ORVNetwork::subChannelList(QStringLiteral("channelIdV")), M::GET, "/pay/channel/sublist", "channelId:'channelIdV'"},
    {"h5PayAddress", ORVNetwork::h5PayAddress(QStringLiteral("channelIdV"), QStringLiteral("amountV")), M::GET, "/pay/h5/h5Page", "channelId:'channelIdV' money:'amountV'"},
    {"channelRate", ORVNetwork::channelRate(QStringLiteral("channelIdV")), M::GET, "/pay/exchange/rate/list", "channelId:'channelIdV'"},
    {"addRemit", ORVNetwork::addRemit(QStringLiteral("channelIdV"), QStringLiteral("orderRechargeV")), M::POST, "/pay/remittance/order", "channelId:'channelIdV' orderRecharge:'orderRechargeV'"},
    {"cancelRemit", ORVNetwork::cancelRemit(QStringLiteral("transferIdV")), M::POST, "/pay/remittance/cancelTransfer", "id:'transferIdV'"},
    {"transferDetail", ORVNetwork::transferDetail(QStringLiteral("transferIdV")), M::GET, "/pay/remittance/transferDetail", "id:'transferIdV'"},
    {"submitRemit", ORVNetwork::submitRemit(QStringLiteral("100"), QStringLiteral("6222"), QStringLiteral("Li"), QStringLiteral("R1"), QString(), QStringLiteral("note"), QString()), M::POST, "/pay/remittance/transferInfo", "actualMoney:'100' cardNo:'6222' name:'Li' remark:'note' remittanceNo:'R1'"},
    {"remitList", ORVNetwork::remitList(7), M::GET, "/pay/remittance/transferList", "pageNo:7 pageSize:20"},
    {"orderDetail", ORVNetwork::orderDetail(QStringLiteral("orderNoV")), M::GET, "/pay/order/orderDetail", "orderNo:'orderNoV'"},
    {"orderList", ORVNetwork::orderList(7), M::GET, "/pay/order/orderList", "pageNo:7 pageSize:20"},
    {"addUSDT", ORVNetwork::addUSDT(QStringLiteral("channelIdV"), QStringLiteral("orderRechargeV")), M::POST, "/pay/digital/currency/order", "channelId:'channelIdV' orderRecharge:'orderRechargeV'"},
    {"cancelUSDT", ORVNetwork::cancelUSDT(QStringLiteral("transferIdV")), M::POST, "/pay/digital/currency/cancelTransfer", "id:'transferIdV'"},
    {"USDTDetail", ORVNetwork::USDTDetail(QStringLiteral("transferIdV")), M::GET, "/pay/digital/currency/transferDetail", "id:'transferIdV'"},
    {"USDTInfo", ORVNetwork::USDTInfo(QStringLiteral("amountV"), QStringLiteral("fromV"), QStringLiteral("txIDV"), QStringLiteral("remittanceNoV"), QStringLiteral("pictureVoucherV")), M::POST, "/pay/digital/currency/transferInfo", "amount:'amountV' from:'fromV' pictureVoucher:'pictureVoucherV' remittanceNo:'remittanceNoV' txID:'txIDV'"},
    {"USDTList", ORVNetwork::USDTList(7), M::GET, "/pay/digital/currency/transferList", "pageNo:7 pageSize:20"},
    {"USDTDetailWithOrderNo", ORVNetwork::USDTDetailWithOrderNo(QStringLiteral("orderNoV")), M::GET, "/pay/digital/currency/transferDetail", "orderNo:'orderNoV'"},
    {"bankList", ORVNetwork::bankList(), M::GET, "/pay/withdraw/banks", ""},
    {"withdrawalAccountInfo", ORVNetwork::withdrawalAccountInfo(), M::GET, "/pay/withdraw/user/check", ""},
    {"zotaWithdrawalBankCard", ORVNetwork::zotaWithdrawalBankCard(), M::GET, "/pay/withdraw/zota/account/query", ""},
    {"checkZotaAccount", ORVNetwork::checkZotaAccount(), M::GET, "/pay/withdraw/zota/account/check", ""},
    {"zotaCardAccountType", ORVNetwork::zotaCardAccountType(), M::GET, "/pay/withdraw/zota/account/accountType", ""},
    {"epayCardAccountType", ORVNetwork::epayCardAccountType(), M::GET, "/pay/withdraw/user/accountType", ""},
    {"withdrawChannel", ORVNetwork::withdrawChannel(), M::GET, "/pay/withdraw/common/channel", ""},
    {"riskAmount", ORVNetwork::riskAmount(), M::GET, "/pay/withdraw/risk", ""},
    {"channelList", ORVNetwork::channelList(), M::GET, "pay/channel/list", ""},
    {"tutorial", ORVNetwork::tutorial(), M::GET, "/pay/digital/currency/tutorial", ""},
    {"login", ORVNetwork::login(QString(), QStringLiteral("demo@veltra.test"), QStringLiteral("a&b=c")), M::PUT, "/user/auth/login", "email:'demo@veltra.test' password:'a&b=c'"},
    {"register_", ORVNetwork::register_(QStringLiteral("4915112345678"), QStringLiteral("demo@veltra.test"), QStringLiteral("pw"), QStringLiteral("1234"), QString()), M::POST, "/user/auth/register", "email:'demo@veltra.test' mobile:'4915112345678' password:'pw' type:'EMAIL' verificationCode:'1234'"},
    {"updateUserInfo", ORVNetwork::updateUserInfo(std::nullopt, std::nullopt, std::nullopt), M::PUT, "/user/info/update", ""},
    {"modifyPwd", ORVNetwork::modifyPwd(QStringLiteral("originV"), QStringLiteral("newV")), M::PUT, "/user/auth/password/modify", "newPassword:'newV' oldPassword:'originV'"},
    {"resetPwd", ORVNetwork::resetPwd(QStringLiteral("4915112345678"), QString(), QStringLiteral("pw"), QStringLiteral("1234")), M::PUT, "/user/auth/password/reset", "mobile:'4915112345678' password:'pw' type:'PHONE' verificationCode:'1234'"},
    {"sendCode", ORVNetwork::sendCode(QStringLiteral(" 4915112345678\n"), CommonVerifyCodeType::phone), M::POST, "/user/vcode/send", "dest:'4915112345678' type:'PHONE'"},
    {"checkCode", ORVNetwork::checkCode(QStringLiteral(" a@b.c "), CommonVerifyCodeType::email, QStringLiteral("1234")), M::PUT, "/user/vcode/verify", "dest:'a@b.c' type:'EMAIL' verificationCode:'1234'"},
    {"updateEmail", ORVNetwork::updateEmail(QStringLiteral(" a@b.c\n"), QStringLiteral("11"), QString(), QStringLiteral("33")), M::PUT, "/user/info/update/email", "email:'a@b.c' mobileCode:'33' newEmailCode:'11'"},
    {"updateMobile", ORVNetwork::updateMobile(QStringLiteral("4915 "), QString(), QString(), QStringLiteral("44")), M::PUT, "/user/info/update/mobile", "emailCode:'44' mobile:'4915 ' newMobileCode:''"},
    {"updateIdentifier", ORVNetwork::updateIdentifier(QStringLiteral("Jane Roe"), std::nullopt, QStringLiteral(""), QStringLiteral("PASSPORT"), QStringLiteral("DE"), std::nullopt), M::PUT, "/user/info/update/identity/audit", "documentType:'PASSPORT' name:'Jane Roe' region:'DE'"},
    {"destruction", ORVNetwork::destruction(QStringLiteral("EMAIL"), QStringLiteral("9876"), QString(), QStringLiteral("X1"), QString(), QString()), M::PUT, "/user/auth/destruction", "idNo:'X1' serverType:'EMAIL' verificationCode:'9876'"},
    {"messageList", ORVNetwork::messageList(QStringLiteral("typeV"), 7), M::GET, "/front/message/list", "pageNo:7 pageSize:20 type:'typeV'"},
    {"noticeList", ORVNetwork::noticeList(7), M::GET, "/front/message/notice/list", "pageNo:7 pageSize:20"},
    {"updateRegion", ORVNetwork::updateRegion(QStringLiteral("regionV")), M::PUT, "/user/region/update", "region:'regionV'"},
    {"refreshToken", ORVNetwork::refreshToken(), M::PUT, "/user/auth/token/refresh", ""},
    {"userInfo", ORVNetwork::userInfo(), M::GET, "/user/info", ""},
    {"identyRegionList", ORVNetwork::identyRegionList(), M::GET, "/user/info/identity/region/list", ""},
    {"isVip", ORVNetwork::isVip(), M::GET, "/user/vip", ""},
    {"destroyStatus", ORVNetwork::destroyStatus(), M::GET, "/user/auth/userDestroyStatus", ""},
    {"docuementType", ORVNetwork::docuementType(), M::GET, "/user/auth/documentType", ""},
    {"messageTypeList", ORVNetwork::messageTypeList(), M::GET, "/front/message/type", ""},
    {"unreadMessage", ORVNetwork::unreadMessage(), M::GET, "/front/message/unread", ""},
    {"noticeUnread", ORVNetwork::noticeUnread(), M::GET, "/front/message/notice/unread", ""},
    {"kyc", ORVNetwork::kyc(), M::GET, "/user/info/identity/status", ""},
    {"noticeIndex", ORVNetwork::noticeIndex(), M::GET, "/front/message/notice/index", ""},
    {"userRegion", ORVNetwork::userRegion(), M::GET, "/user/region", ""},
    {"avaiableRegionList", ORVNetwork::avaiableRegionList(), M::GET, "/user/region/available", ""},
    {"geniusRanking", ORVNetwork::geniusRanking(CommonRankingType::month), M::GET, "/follow/master/masterRankingList", "rankingRequest:'MONTH'"},
    {"geniusInfo", ORVNetwork::geniusInfo(QStringLiteral("m1"), std::nullopt), M::GET, "/follow/master/masterInfo", "masterUserId:'m1'"},
    {"followList", ORVNetwork::followList(QStringLiteral("categoryV"), QStringLiteral("orderConditionV"), 7), M::GET, "/follow/order/orderList", "category:'categoryV' orderCondition:'orderConditionV' pageNum:7 pageSize:20"},
    {"followListWithSymbol", ORVNetwork::followListWithSymbol(QStringLiteral("codeV"), 7), M::GET, "/follow/order/orderListBySymbolCode", "pageNum:7 pageSize:20 symbolCode:'codeV'"},
    {"focusList", ORVNetwork::focusList(7), M::GET, "/follow/likeMaster/followList", "pageNum:7 pageSize:20"},
    {"focus", ORVNetwork::focus(true, QStringLiteral("masterUserIdV")), M::GET, "/follow/likeMaster/follow", "followFlag:true masterUserId:'masterUserIdV'"},
    {"geniusOrderList", ORVNetwork::geniusOrderList(CommonGeniusOrderListType::history, QStringLiteral("m1"), 2), M::GET, "/follow/order/masterOrderList", "masterUserId:'m1' pageNum:2 pageSize:20 type:'HISTORY'"},
    {"geniusPushOrder", ORVNetwork::geniusPushOrder(QStringLiteral("orderIdV")), M::POST, "/follow/order/publishOrder", "openOrderId:'orderIdV'"},
    {"geniusOrderDetail", ORVNetwork::geniusOrderDetail(QStringLiteral("orderIdV")), M::GET, "/follow/order/orderDetail", "followOrderId:'orderIdV'"},
    {"geniusMyOrderList", ORVNetwork::geniusMyOrderList(false, 3), M::POST, "/follow/order/mineOrder", "mineOrderType:'FOLLOW' pageNum:3 pageSize:20"},
    {"beGeniusHistory", ORVNetwork::beGeniusHistory(CommonRankingType::week, 1), M::GET, "/follow/master/beMasterHistory", "masterType:'WEEK' pageNum:1 pageSize:20"},
    {"geniusBonus", ORVNetwork::geniusBonus(QStringLiteral("volumeV")), M::GET, "/follow/order/followBonus", "volume:'volumeV'"},
    {"profitRankingList", ORVNetwork::profitRankingList(7, 7, 7), M::GET, "/follow/master/profitRankingList", "daysAgo:7 pageNum:7 pageSize:7"},
    {"geniusInfoMine", ORVNetwork::geniusInfoMine(), M::GET, "/follow/master/mine", ""},
    {"geniusEject", ORVNetwork::geniusEject(), M::GET, "/follow/master/masterEject", ""},
    {"geniusAlternativeProgress", ORVNetwork::geniusAlternativeProgress(), M::GET, "/follow/master/masterAlternativeProgress", ""},
    {"profitRankingPopup", ORVNetwork::profitRankingPopup(), M::GET, "/follow/master/profitRankingPopup", ""},
    {"profitRankingInfo", ORVNetwork::profitRankingInfo(), M::GET, "/follow/master/mineProfitRankingInfo", ""},
    {"addPageViews", ORVNetwork::addPageViews(7), M::POST, "/live/addPageviews", "recordId:7"},
    {"orderColumn", ORVNetwork::orderColumn(7, true), M::POST, "/live/orderColumn", "columnId:7 orderFlag:true"},
    {"playbackList", ORVNetwork::playbackList(1, QString()), M::GET, "/live/playbackList", "pageNo:1 pageSize:20"},
    {"recordDetail", ORVNetwork::recordDetail(7), M::GET, "/live/recordDetail", "recordId:7"},
    {"lastIMList", ORVNetwork::lastIMList(QStringLiteral("9"), QStringLiteral("50"), QStringLiteral("m77")), M::GET, "/im/lastList", "length:'50' roomId:'9'"},
    {"houseMasterIMList", ORVNetwork::houseMasterIMList(QStringLiteral("9"), QStringLiteral("50"), QString()), M::GET, "/im/houseMasterList", "length:'50' roomId:'9'"},
    {"sendMsg", ORVNetwork::sendMsg(QStringLiteral("roomIdV"), QStringLiteral("contentV")), M::POST, "/im/sendMsg", "content:'contentV' roomId:'roomIdV'"},
    {"columnList", ORVNetwork::columnList(), M::GET, "/live/columnList", ""},
    {"livingList", ORVNetwork::livingList(), M::GET, "/live/livingList", ""},
    {"isHoster", ORVNetwork::isHoster(), M::GET, "/im/houseMasterFlag", ""},
    {"bonusInfo", ORVNetwork::bonusInfo(true), M::GET, "activity/welcome/bonusInfo", "latest:true"},
    {"couponsList", ORVNetwork::couponsList(CommonCounponsType::archive, 2), M::GET, "/redpackage/archive", "pageNum:2 pageSize:20"},
    {"getCoupon", ORVNetwork::getCoupon(QStringLiteral("idV")), M::POST, "/redpackage/get", "id:'idV'"},
    {"firstRechargeDeposit", ORVNetwork::firstRechargeDeposit(QStringLiteral("channelIdV"), QStringLiteral("rewardIdV")), M::POST, "/activity/firstRecharge/deposit", "channelId:'channelIdV' rewardId:'rewardIdV'"},
    {"firstRechargeCalc", ORVNetwork::firstRechargeCalc(QStringLiteral("moneyV"), 2.5), M::GET, "/activity/firstRecharge/calcBonusAndCash", "money:'moneyV' surplusExpireTime:2.5"},
    {"couponList", ORVNetwork::couponList(QString()), M::GET, "/coupon/couponList", ""},
    {"couponListBy", ORVNetwork::couponListBy(QStringLiteral("symbolCodeV")), M::GET, "/coupon/couponListBySymbolCode", "symbolCode:'symbolCodeV'"},
    {"exchangeCoupon", ORVNetwork::exchangeCoupon(QStringLiteral("couponIdV")), M::POST, "/coupon/exchangeCoupon", "couponId:'couponIdV'"},
    {"userCouponList", ORVNetwork::userCouponList(7, 7, QStringLiteral("statusV")), M::GET, "/coupon/userCouponList", "pageNo:7 pageSize:7 status:'statusV'"},
    {"integralRecord", ORVNetwork::integralRecord(4, CommonIntegralDirection::in), M::GET, "/integral/integralRecord", "direction:'IN' pageNo:4 pageSize:20"},
    {"mission", ORVNetwork::mission(CommonTaskType::weekly), M::GET, "/mission", "missionType:'EVERY_WEEK'"},
    {"missionGet", ORVNetwork::missionGet(QStringLiteral("idV")), M::POST, "/mission/get", "id:'idV'"},
    {"boxProgress", ORVNetwork::boxProgress(CommonTaskBoxType::daily), M::GET, "/mission/mysteriousTreasureProgress", "missionType:'DAY_TREASURE_CHEST'"},
    {"boxOpen", ORVNetwork::boxOpen(CommonTaskBoxType::weekly), M::POST, "/mission/receiveTreasureChest", "missionType:'WEEK_TREASURE_CHEST'"},
    {"bindInviter", ORVNetwork::bindInviter(QStringLiteral("codeV")), M::POST, "/activity/invite/bindInviter", "inviteCode:'codeV'"},
    {"inviteHistory", ORVNetwork::inviteHistory(7), M::GET, "/activity/invite/historyStatistics", "pageNo:7 pageSize:20"},
    {"monthInvitees", ORVNetwork::monthInvitees(QStringLiteral("sortTypeV"), QStringLiteral("yearMonthV"), 7), M::GET, "/activity/invite/monthInviteesList", "pageNo:7 pageSize:20 sortType:'sortTypeV' yearMonth:'yearMonthV'"},
    {"invitees", ORVNetwork::invitees(QString(), 1), M::GET, "/activity/invite/inviteesList", "pageNo:1 pageSize:20"},
    {"remind", ORVNetwork::remind(QStringLiteral("inviteesIdV"), QStringLiteral("inviteesRemindTypeV")), M::POST, "/activity/invite/remindProgress", "inviteesId:'inviteesIdV' inviteesRemindType:'inviteesRemindTypeV'"},
    {"getInviteRedpackage", ORVNetwork::getInviteRedpackage(QStringLiteral("inviteesIdV"), QStringLiteral("redpackageIdV")), M::POST, "/activity/invite/getRedPackage", "inviteesId:'inviteesIdV' redpackageId:'redpackageIdV'"},
    {"inviteRewardFlow", ORVNetwork::inviteRewardFlow(QStringLiteral("yearMonthV")), M::GET, "/activity/invite/rewardFlow", "pageNo:1 pageSize:10000 yearMonth:'yearMonthV'"},
    {"cashBackExchangeRecords", ORVNetwork::cashBackExchangeRecords(7), M::POST, "/activity/bonus/exchangeRecord", "pageNum:7 pageSize:20"},
    {"cashBackRecords", ORVNetwork::cashBackRecords(7), M::POST, "/activity/bonus/bonusRecord", "pageNum:7 pageSize:20"},
    {"cashBackFriendHelpDetail", ORVNetwork::cashBackFriendHelpDetail(7), M::GET, "/activity/bonus/friendHelpDetail", "pageNum:7 pageSize:20"},
    {"completeTest", ORVNetwork::completeTest(), M::GET, "/activity/answer/answerStatus", ""},
    {"couponsCanReceive", ORVNetwork::couponsCanReceive(), M::GET, "/redpackage/canReceive", ""},
    {"transferInfo", ORVNetwork::transferInfo(), M::GET, "/activity/transfer/calcTransferInfo", ""},
    {"firstRechargeInfo", ORVNetwork::firstRechargeInfo(), M::GET, "/activity/firstRecharge/getFirstRechargeInfo", ""},
    {"depositActivity", ORVNetwork::depositActivity(), M::GET, "/activity/deposit/info", ""},
    {"hotCouponList", ORVNetwork::hotCouponList(), M::GET, "/coupon/hotCouponList", ""},
    {"newUserCoupon", ORVNetwork::newUserCoupon(), M::GET, "/coupon/newUserCoupon", "pageNum:1 pageSize:10000"},
    {"integral", ORVNetwork::integral(), M::GET, "/integral/integral", ""},
    {"missionCategory", ORVNetwork::missionCategory(), M::GET, "/mission/category", ""},
    {"signIn", ORVNetwork::signIn(), M::GET, "sign/signIn", ""},
    {"signInProgress", ORVNetwork::signInProgress(), M::GET, "sign/signProgress", ""},
    {"signRecord", ORVNetwork::signRecord(), M::GET, "/sign/signRecord", ""},
    {"inviteBindInfo", ORVNetwork::inviteBindInfo(), M::GET, "/activity/invite/bindInfo", ""},
    {"inviteRedpackage", ORVNetwork::inviteRedpackage(), M::GET, "/activity/invite/redPackage", ""},
    {"inviterData", ORVNetwork::inviterData(), M::GET, "/activity/invite/inviterData", ""},
    {"inviteBroadcast", ORVNetwork::inviteBroadcast(), M::GET, "/activity/invite/rewardFlowBroadcast", "pageNo:1 pageSize:20"},
    {"monthInviterData", ORVNetwork::monthInviterData(), M::GET, "/activity/invite/monthInviterInfo", ""},
    {"receiveCash", ORVNetwork::receiveCash(), M::POST, "/activity/invite/receiveCash", ""},
    {"cashBackInfo", ORVNetwork::cashBackInfo(), M::GET, "/activity/bonus/bonusInfo", ""},
    {"cashBackExchange", ORVNetwork::cashBackExchange(), M::POST, "/activity/bonus/bonusExchange", ""},
    {"cashBackRecommandTask", ORVNetwork::cashBackRecommandTask(), M::GET, "/activity/bonus/recommendTask", ""},
    };
    // clang-format on
    QSet<QString> seen;
    // The rows fix how each operation treats a missing argument, and the answers differ.
    // updateUserInfo with three std::nullopt has no entries. analyzeList drops its empty text,
    // while symbolList still sends symbolCode:'' for one. updateOrder turns an empty stop loss
    // into sl:'0'. A common helper for optional values would have to keep these differences.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        // The checks are EXPECT and not ASSERT, so one wrong row does not hide the others and a
        // single run reports every mismatch in the table.
        EXPECT_EQ(row.target.name(), QString::fromLatin1(row.label));
        EXPECT_EQ(row.target.method(), row.method);
        // Compared as exact text, including whether there is a leading slash: /pay/order/orderList
        // has one, pay/channel/list has none. A path alone does not identify an operation.
        // USDTDetail and USDTDetailWithOrderNo share /pay/digital/currency/transferDetail and
        // differ in sending id or orderNo.
        EXPECT_EQ(row.target.path(), QString::fromLatin1(row.path));
        // fromUtf8 matters for the updateZotaWithdrawalBankCard row, whose nameInKatekana is not
        // ASCII; fromLatin1 would turn each byte into a character of its own and the comparison
        // would fail. Some rows also pin how input is treated: sendCode trims the blank and the
        // line break around 4915112345678, while updateMobile keeps the blank in '4915 '. Others
        // pin derived values: register_ with both a mobile and an email expects type:'EMAIL', and
        // resetPwd with an empty email expects type:'PHONE'.
        EXPECT_EQ(canon(row.target.plainParameters()), QString::fromUtf8(row.params));
        seen.insert(row.target.name());
    }
    // The rows above and the special cases below together name every operation once.
    for (const char *special :
         {"upload", "mtAccountCapital", "mtAccountPwdByEmail", "mtAccountPwdByPhone", "changeMTAccountPwd",
          "sendDownloadLinkToEmail", "openVoucherOrder", "addOrUpdateWithdrawalAccount"})
        seen.insert(QString::fromLatin1(special));
    // A set ignores repeats, so this compares distinct names. With 214 operations and the eight
    // special names added above, the table has to supply 206 different ones. An operation added to
    // the catalogue without a row raises operationCount() and fails here. A special name only
    // counts as listed; its method, path and entries are checked in the tests further down.
    EXPECT_EQ(seen.size(), ORVNetwork::operationCount());
}

// Pins the size of the catalogue and the number of operations per method as literals. The test
// above reads operationCount() and follows a change to it; this one does not, so adding or
// removing an operation, or changing its method, needs an edit here as well.
TEST_F(CatalogueTest, CatalogueHasTheServersOperationsAndMethods)
{
    ASSERT_EQ(ORVNetwork::operationCount(), 214);
    // One slot per method, indexed by the numeric value of the enumerator. This needs GET, POST
    // and PUT to have the values 0 to 2 in some order; a further method needs a larger array
    // first.
    int counts[3] = {0, 0, 0};
    // Turns every index into a Case, so the enumerators have to run from 0 without gaps up to
    // operationCount() - 1. methodOf() answers from the case alone, which is why no arguments have
    // to be made up here.
    for (int i = 0; i < ORVNetwork::operationCount(); ++i)
        ++counts[static_cast<int>(ORVNetwork::methodOf(static_cast<ORVNetwork::Case>(i)))];
    // The three tallies add up to the total: 151 + 40 + 23 = 214. Moving an operation from GET to
    // POST shifts two of them by one while the total stays the same.
    EXPECT_EQ(counts[static_cast<int>(M::GET)], 151);
    EXPECT_EQ(counts[static_cast<int>(M::POST)], 40);
    EXPECT_EQ(counts[static_cast<int>(M::PUT)], 23);
}

// Five of the names that the table test only lists get their full check here. Each takes the
// account as an argument, and the test makes the context offer a competing one.
TEST_F(CatalogueTest, OperationsThatNameTheirOwnAccount)
{
    // The operations are built before the provider is installed, while their entries are read
    // after it. The comparison therefore covers the moment of reading, when a provider could still
    // step in. A map holds one value per key, so accountId is either 2002 or 1001 and not both.
    const Row rows[] = {
        {"mtAccountCapital", ORVNetwork::mtAccountCapital(QStringLiteral("2002")), M::GET, "/trade/account/capital",
         "accountId:'2002'"},
        {"mtAccountPwdByEmail", ORVNetwork::mtAccountPwdByEmail(QStringLiteral("2002")), M::GET,
         "/trade/account/password/sendEmail", "accountId:'2002'"},
        {"mtAccountPwdByPhone", ORVNetwork::mtAccountPwdByPhone(QStringLiteral("2002")), M::GET,
         "/trade/account/password/sendSms", "accountId:'2002'"},
        {"changeMTAccountPwd",
         ORVNetwork::changeMTAccountPwd(QStringLiteral("2002"), QStringLiteral("old"), QStringLiteral("new")), M::PUT,
         "/trade/account/password/change", "accountId:'2002' newPassword:'new' oldPassword:'old'"},
        {"sendDownloadLinkToEmail", ORVNetwork::sendDownloadLinkToEmail(QStringLiteral("2002")), M::GET,
         "/trade/account/mt5/download/email", "accountId:'2002'"},
    };
    // Logged in on account 1001, the named account 2002 still goes out.
    RequestContext::shared().setFirstAccountIdProvider([] { return QStringLiteral("1001"); });
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.target.method(), row.method);
        EXPECT_EQ(row.target.path(), QString::fromLatin1(row.path));
        // Exact equality also rules out extra entries. changeMTAccountPwd must give accountId,
        // newPassword and oldPassword and nothing else, with each password under its own key
        // although the call passes the old one first. fromLatin1 is enough because these expected
        // texts are plain ASCII.
        EXPECT_EQ(canon(row.target.plainParameters()), QString::fromLatin1(row.params));
    }
}

// Adding and updating a withdrawal account go through one operation with two paths. The same model
// is used for both, so the results may differ only in the path and the verification code.
TEST_F(CatalogueTest, WithdrawalBeneficiaryEntries)
{
    // The fields that are sent hold different values, so a swap between two keys would show in the
    // text. The field name is not always the key: postCode goes out as postcode.
    WithdrawalInfoModel m;
    m.address = QStringLiteral("Hauptstr. 1");
    m.bankId = QStringLiteral("17");
    m.cardBank = QStringLiteral("Commerzbank");
    m.city = QString(); // always sent, also empty
    m.email = QStringLiteral("a@b.c");
    m.firstname = QStringLiteral("Jane");
    m.lastname = QStringLiteral("Roe");
    m.phone = QStringLiteral("4915");
    m.gender = QStringLiteral("F");
    m.locationId = QStringLiteral("DE");
    m.cardNumber = QStringLiteral("DE89370400440532013000");
    m.branchCode = QStringLiteral("370");
    m.middlename = QString(); // optional: left out
    m.postCode = QStringLiteral("10115");
    // Filled although it must not show up. Were it left empty, a missing key could also mean that
    // an empty text was dropped, as happens with middlename. The same goes for nationality on the
    // next line.
    m.idNumber = QStringLiteral("never-sent");
    m.nationality = QStringLiteral("DE");
    // Thirteen entries in key order. The compiler joins the three literals with nothing in
    // between, so each but the last ends in a space. An empty city stays in as city:'', while
    // middlename, idNumber and nationality have no key at all.
    const char *expected = "address:'Hauptstr. 1' bankId:'17' branchCode:'370' cardBank:'Commerzbank' "
                           "cardNumber:'DE89370400440532013000' city:'' email:'a@b.c' firstname:'Jane' gender:'F' "
                           "lastname:'Roe' locationId:'DE' phone:'4915' postcode:'10115'";
    // The empty code and false go with the add path. No verifyCode entry is expected then, not
    // even an empty one; the update below passes 5521 and gains exactly that entry.
    const auto add = ORVNetwork::addOrUpdateWithdrawalAccount(m, QString(), false);
    const auto update = ORVNetwork::addOrUpdateWithdrawalAccount(m, QStringLiteral("5521"), true);
    EXPECT_EQ(add.path(), QStringLiteral("/pay/withdraw/user/add"));
    EXPECT_EQ(update.path(), QStringLiteral("/pay/withdraw/user/update"));
    EXPECT_EQ(add.method(), M::POST);
    EXPECT_EQ(canon(add.plainParameters()), QString::fromLatin1(expected));
    // The extra entry can simply be appended because verifyCode sorts after postcode, the last key
    // of the shared text. A new key that sorts behind verifyCode could not go into the shared
    // part.
    EXPECT_EQ(canon(update.plainParameters()), QString::fromLatin1(expected) + QStringLiteral(" verifyCode:'5521'"));
}

// A voucher order mixes two sources. Direction and symbol come from the submit model; volume,
// voucherId and both point values come from the voucher. Both sources carry a volume, 0.01 in
// buyOrder() and 0.05 in the voucher, and the expected volume:'0.05' shows which one wins.
TEST_F(CatalogueTest, VoucherOrderCarriesTheVoucherLimitsAndAFreshRandom)
{
    VouchersInfoModel v;
    v.volume = QStringLiteral("0.05");
    // The id and the two point values are numbers in the request as well, so they print without
    // quotes, unlike the volume, which is text.
    v.voucherId = 4411;
    v.slPoint = 300;
    v.tpPoint = 600;
    // Set, yet absent from the expected entries: maxProfit is not part of the request.
    v.maxProfit = QStringLiteral("50");
    v.symbolCode = QStringLiteral("GBPUSD"); // the order's symbol comes from the submit model
    const auto target = ORVNetwork::openVoucherOrder(buyOrder(), v);
    EXPECT_EQ(target.method(), M::POST);
    EXPECT_EQ(target.path(), QStringLiteral("/voucher/trade/order/open"));
    QVariantMap params = target.plainParameters();
    // take() removes the entry as well as returning it. If the key were missing, it would return
    // an invalid variant that converts to 0.0, and the next check would fail by the whole current
    // time in seconds.
    const double random = params.take(QStringLiteral("random")).toDouble();
    // Despite its name the entry has to lie close to the current time in seconds. Dividing by
    // 1000.0 keeps the milliseconds as a fraction: 1797453000250 gives 1797453000.25. The
    // tolerance of 5 seconds covers the time that passes between building the order and this line.
    EXPECT_NEAR(random, QDateTime::currentMSecsSinceEpoch() / 1000.0, 5.0);
    // With random taken out, the rest is the same on every run and can be compared as text.
    EXPECT_EQ(canon(params), QStringLiteral("direction:'BUY' slPoint:300 symbol:'EURUSD' tpPoint:600 volume:'0.05' "
                                            "voucherId:4411"));
}

// An upload describes its content outside the parameter map. Code that reads plainParameters()
// alone would find nothing to send, so isUpload() is what tells the two kinds of operation apart.
TEST_F(CatalogueTest, UploadCarriesItsPictureNotAParameterMap)
{
    // The picture is six bytes: 0xff, 0xd8 and the letters of jpeg. The second hex escape ends
    // before the j because j is not a hex digit; a text starting with a digit or a letter from a
    // to f would be read as part of the escape.
    const auto target =
        ORVNetwork::upload(QByteArrayLiteral("\xff\xd8jpeg"), CommonImageUploadType::identifier, 0.7, nullptr);
    EXPECT_EQ(target.method(), M::POST);
    EXPECT_EQ(target.path(), QStringLiteral("/common/upload"));
    EXPECT_TRUE(target.isUpload());
    EXPECT_EQ(target.uploadType(), CommonImageUploadType::identifier);
    // The map stays empty even though the call passes an image type and further arguments; none of
    // them may show up as an entry.
    EXPECT_TRUE(target.plainParameters().isEmpty());
}

} // namespace
