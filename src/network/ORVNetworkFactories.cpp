/*
 * Turns typed calls into ORVNetwork values that describe one request each. Every factory has the
 * same two-step shape: value() wraps each argument, then make() receives the Case tag of the same
 * name with the list of label and value pairs, and its result is returned as it is. Nothing is
 * checked, defaulted or converted in the bodies, so ranges, empty strings and argument order are
 * the caller's concern. The factories share no state and need no call order. Labels are plain
 * strings the compiler can't check, so renaming one means changing whatever looks it up as well.
 */
#include "network/ORVNetwork.h"

// The typed constructors: each stores its associated values under their labels for the catalogue.

ORVNetwork ORVNetwork::commonSwitch(CommonSwitchType type)
{
    // The enum goes through value() like any other argument. A parameter of a new type therefore
    // needs a value() that accepts it before a factory can use it.
    return make(Case::commonSwitch, {{"type", value(type)}});
}

// Several types travel in one QString here, not in a QStringList as in frontConfig. The caller has
// to join them beforehand, as nothing in the body does so.
ORVNetwork ORVNetwork::commonSwitchs(const QString &types)
{
    return make(Case::commonSwitchs, {{"types", value(types)}});
}

// The label "type" holds a CommonSwitchType here, a CommonBannerType in banner and a QString in
// menu. What is stored under a label depends on the Case, so read the tag before interpreting the
// value.
ORVNetwork ORVNetwork::updateCommonSwitch(CommonSwitchType type, CommonSwitchStatus status)
{
    return make(Case::updateCommonSwitch, {{"type", value(type)}, {"status", value(status)}});
}

ORVNetwork ORVNetwork::profitPostList(qint64 pageNo)
{
    // The page number is stored exactly as given: profitPostList(3) yields pageNo 3. No lower
    // bound or first-page default is applied, so zero and negative numbers go through too.
    return make(Case::profitPostList, {{"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::updateFCMToken(const QString &token)
{
    return make(Case::updateFCMToken, {{"token", value(token)}});
}

ORVNetwork ORVNetwork::banner(CommonBannerType type)
{
    return make(Case::banner, {{"type", value(type)}});
}

ORVNetwork ORVNetwork::menu(const QString &type)
{
    return make(Case::menu, {{"type", value(type)}});
}

ORVNetwork ORVNetwork::frontConfig(const QStringList &keys)
{
    // The list is handed over whole, with order and duplicates intact. An empty list still
    // produces a "keys" entry.
    return make(Case::frontConfig, {{"keys", value(keys)}});
}

ORVNetwork ORVNetwork::frontConfigText(const QStringList &keys)
{
    return make(Case::frontConfigText, {{"keys", value(keys)}});
}

// The image bytes, their type and the compression figure are stored side by side, and the body
// neither compresses the image nor limits the range of compression. The progress callback travels
// as an ordinary associated value, so whatever it captures has to stay valid for as long as it may
// be called.
ORVNetwork ORVNetwork::upload(const QByteArray &image, CommonImageUploadType type, double compression,
                              ProgressBlock progressBlock)
{
    return make(Case::upload, {{"image", value(image)},
                               {"type", value(type)},
                               {"compression", value(compression)},
                               {"progressBlock", value(progressBlock)}});
}

// The whole map is nested under the single label "params". Its keys are not merged into the top
// level, so a reader has to fetch "params" first and then look inside it.
ORVNetwork ORVNetwork::feed(const QVariantMap &params)
{
    return make(Case::feed, {{"params", value(params)}});
}

// type is a free QString here, whereas updateCommonSwitch takes the CommonSwitchType enum. The
// compiler therefore won't notice symbolCode and type being swapped; only status is protected by
// its own type.
ORVNetwork ORVNetwork::updateSymbolSwitch(const QString &symbolCode, const QString &type, CommonSwitchStatus status)
{
    return make(Case::updateSymbolSwitch,
                {{"symbolCode", value(symbolCode)}, {"type", value(type)}, {"status", value(status)}});
}

ORVNetwork ORVNetwork::symbolSwitch(const QString &symbolCode, const QString &types)
{
    return make(Case::symbolSwitch, {{"symbolCode", value(symbolCode)}, {"types", value(types)}});
}

ORVNetwork ORVNetwork::marketSymbolDetail(const QString &symbolCode)
{
    return make(Case::marketSymbolDetail, {{"symbolCode", value(symbolCode)}});
}

ORVNetwork ORVNetwork::marketSymbolNewDetail(const QString &symbolCode)
{
    return make(Case::marketSymbolNewDetail, {{"symbolCode", value(symbolCode)}});
}

// symbolCode is optional, but its entry is always in the list. With nullopt the empty optional
// itself goes to value(), so absence is expressed by the value and not by a shorter list.
ORVNetwork ORVNetwork::symbolList(const QString &categoryCode, const std::optional<QString> &symbolCode)
{
    return make(Case::symbolList, {{"categoryCode", value(categoryCode)}, {"symbolCode", value(symbolCode)}});
}

ORVNetwork ORVNetwork::symbolInfo(const QString &symbolCode)
{
    return make(Case::symbolInfo, {{"symbolCode", value(symbolCode)}});
}

// Takes one ready-made string for the symbols, and the body neither splits it nor checks its
// format. updateWatchList treats its argument in the same way.
ORVNetwork ORVNetwork::symbolsPrice(const QString &symbolsString)
{
    return make(Case::symbolsPrice, {{"symbolsString", value(symbolsString)}});
}

ORVNetwork ORVNetwork::updateWatchList(const QString &watchList)
{
    return make(Case::updateWatchList, {{"watchList", value(watchList)}});
}

// Carries the same three values as kLineForCurrentDay, so only the Case tag separates the two
// requests. A change to the parameters of one usually has to be weighed for the other.
ORVNetwork ORVNetwork::kLine(const QString &symbolCode, CommonKLineType type, double cursor)
{
    return make(Case::kLine, {{"symbolCode", value(symbolCode)}, {"type", value(type)}, {"cursor", value(cursor)}});
}

ORVNetwork ORVNetwork::kLineForCurrentDay(const QString &symbolCode, CommonKLineType type, double cursor)
{
    return make(Case::kLineForCurrentDay,
                {{"symbolCode", value(symbolCode)}, {"type", value(type)}, {"cursor", value(cursor)}});
}

ORVNetwork ORVNetwork::analyzeList(const QString &categoryCode, qint64 pageNo)
{
    return make(Case::analyzeList, {{"categoryCode", value(categoryCode)}, {"pageNo", value(pageNo)}});
}

// Differs from analyzeList in the key it filters by: symbolCode here, categoryCode there. Both are
// QStrings, so calling the wrong one with the other's code still compiles.
ORVNetwork ORVNetwork::analyzeListBy(const QString &symbolCode, qint64 pageNo)
{
    return make(Case::analyzeListBy, {{"symbolCode", value(symbolCode)}, {"pageNo", value(pageNo)}});
}

// supportId and supportFlag convert into each other implicitly, so swapping them compiles. With
// the arguments (42, true) reversed, the id would become 1 and the flag true.
ORVNetwork ORVNetwork::socialSupport(qint64 supportId, bool supportFlag, CommonSocialType type)
{
    return make(Case::socialSupport,
                {{"supportId", value(supportId)}, {"supportFlag", value(supportFlag)}, {"type", value(type)}});
}

ORVNetwork ORVNetwork::newsList(const QString &category, qint64 pageNo)
{
    return make(Case::newsList, {{"category", value(category)}, {"pageNo", value(pageNo)}});
}

// The three enums are distinct parameters, but price and symbolCode are both QStrings and follow
// each other with price first. price stays text, so no rounding through a double happens here.
ORVNetwork ORVNetwork::addWarning(QuotationWarningRemindType remindType, QuotationWarningCompareType compareType,
                                  QuotationWarningDirectionType directionType, const QString &price,
                                  const QString &symbolCode)
{
    return make(Case::addWarning, {{"remindType", value(remindType)},
                                   {"compareType", value(compareType)},
                                   {"directionType", value(directionType)},
                                   {"price", value(price)},
                                   {"symbolCode", value(symbolCode)}});
}

ORVNetwork ORVNetwork::allWarnings(const QString &categoryCode)
{
    return make(Case::allWarnings, {{"categoryCode", value(categoryCode)}});
}

ORVNetwork ORVNetwork::deleteWarnings(const QStringList &ids)
{
    // The ids stay a list under "ids", even for a single warning. The body does not treat an empty
    // list specially, so a caller with nothing selected should decide beforehand whether to build
    // the request.
    return make(Case::deleteWarnings, {{"ids", value(ids)}});
}

ORVNetwork ORVNetwork::warningDetail(const QString &id)
{
    return make(Case::warningDetail, {{"id", value(id)}});
}

ORVNetwork ORVNetwork::warningList(const QString &symbolCode)
{
    return make(Case::warningList, {{"symbolCode", value(symbolCode)}});
}

// Repeats the five values of addWarning in the same order and adds id and switchFlag at the end.
// The caller supplies the complete set, because there is no way to leave a field out and mark it
// as unchanged.
ORVNetwork ORVNetwork::changeWarning(QuotationWarningRemindType remindType, QuotationWarningCompareType compareType,
                                     QuotationWarningDirectionType directionType, const QString &price,
                                     const QString &symbolCode, const QString &id, bool switchFlag)
{
    return make(Case::changeWarning, {{"remindType", value(remindType)},
                                      {"compareType", value(compareType)},
                                      {"directionType", value(directionType)},
                                      {"price", value(price)},
                                      {"symbolCode", value(symbolCode)},
                                      {"id", value(id)},
                                      {"switchFlag", value(switchFlag)}});
}

// Carries only the id and the flag, so toggling a warning doesn't require its price or enums as
// changeWarning does.
ORVNetwork ORVNetwork::updateWarningSwitch(const QString &id, bool switchFlag)
{
    return make(Case::updateWarningSwitch, {{"id", value(id)}, {"switchFlag", value(switchFlag)}});
}

ORVNetwork ORVNetwork::leverageList(bool isAccount)
{
    return make(Case::leverageList, {{"isAccount", value(isAccount)}});
}

ORVNetwork ORVNetwork::updateLeverage(const QString &leverage)
{
    return make(Case::updateLeverage, {{"leverage", value(leverage)}});
}

ORVNetwork ORVNetwork::preLeverage(const QString &leverage)
{
    return make(Case::preLeverage, {{"leverage", value(leverage)}});
}

ORVNetwork ORVNetwork::pageInfo(const QString &region)
{
    return make(Case::pageInfo, {{"region", value(region)}});
}

ORVNetwork ORVNetwork::mtSymbolInfo(const QString &symbolCode)
{
    return make(Case::mtSymbolInfo, {{"symbolCode", value(symbolCode)}});
}

// The submit model is stored as one object under "submitModel" and is not flattened into separate
// labels. copyId is a plain QString, not an optional, so a caller without one still has to pass
// some string.
ORVNetwork ORVNetwork::openOrder(const TranscationSubmitModel &submitModel, const QString &copyId)
{
    return make(Case::openOrder, {{"submitModel", value(submitModel)}, {"copyId", value(copyId)}});
}

// volume and price are both text and adjacent, so the compiler accepts them in either order.
// closeOrder("7", "0.5", "1.2") stores volume 0.5 and price 1.2.
ORVNetwork ORVNetwork::closeOrder(const QString &orderId, const QString &volume, const QString &price)
{
    return make(Case::closeOrder, {{"orderId", value(orderId)}, {"volume", value(volume)}, {"price", value(price)}});
}

// Both sl and tp are always part of the request. A caller changing just one of them still has to
// provide a string for the other.
ORVNetwork ORVNetwork::updateOrder(const QString &orderId, const QString &sl, const QString &tp)
{
    return make(Case::updateOrder, {{"orderId", value(orderId)}, {"sl", value(sl)}, {"tp", value(tp)}});
}

ORVNetwork ORVNetwork::addPendingOrder(const TranscationSubmitModel &submitModel)
{
    return make(Case::addPendingOrder, {{"submitModel", value(submitModel)}});
}

ORVNetwork ORVNetwork::cancelPending(const QString &orderId)
{
    return make(Case::cancelPending, {{"orderId", value(orderId)}});
}

// pendingPrice comes between the order id and sl, unlike in updateOrder. With ("7", "1.10",
// "1.05", "1.20") the stored values are pendingPrice 1.10, sl 1.05 and tp 1.20.
ORVNetwork ORVNetwork::updatePending(const QString &orderId, const QString &pendingPrice, const QString &sl,
                                     const QString &tp)
{
    return make(
        Case::updatePending,
        {{"orderId", value(orderId)}, {"pendingPrice", value(pendingPrice)}, {"sl", value(sl)}, {"tp", value(tp)}});
}

ORVNetwork ORVNetwork::mtAccountCapital(const QString &accountId)
{
    return make(Case::mtAccountCapital, {{"accountId", value(accountId)}});
}

// The delivery channel is not an argument; it is fixed by the Case tag. mtAccountPwdByPhone has an
// identical payload, so the tag is the only thing that tells the two apart.
ORVNetwork ORVNetwork::mtAccountPwdByEmail(const QString &accountId)
{
    return make(Case::mtAccountPwdByEmail, {{"accountId", value(accountId)}});
}

ORVNetwork ORVNetwork::mtAccountPwdByPhone(const QString &accountId)
{
    return make(Case::mtAccountPwdByPhone, {{"accountId", value(accountId)}});
}

// The old password comes before the new one. Both are QStrings, so a swapped call compiles and is
// stored under the wrong labels.
ORVNetwork ORVNetwork::changeMTAccountPwd(const QString &accountId, const QString &oldPwd, const QString &newPwd)
{
    return make(Case::changeMTAccountPwd,
                {{"accountId", value(accountId)}, {"oldPwd", value(oldPwd)}, {"newPwd", value(newPwd)}});
}

ORVNetwork ORVNetwork::sendDownloadLinkToEmail(const QString &accountId)
{
    return make(Case::sendDownloadLinkToEmail, {{"accountId", value(accountId)}});
}

ORVNetwork ORVNetwork::positionDetail(const QString &detailId)
{
    return make(Case::positionDetail, {{"detailId", value(detailId)}});
}

ORVNetwork ORVNetwork::voucherPositionDetail(const QString &voucherOrderNo)
{
    return make(Case::voucherPositionDetail, {{"voucherOrderNo", value(voucherOrderNo)}});
}

// The page sits between the two bounds, while capitalList puts it last. Because double and qint64
// convert implicitly, using the other order compiles: (100, 200, 2) would store from 100, page 200
// and to 2.
ORVNetwork ORVNetwork::closePositionList(double from, qint64 page, double to)
{
    return make(Case::closePositionList, {{"from", value(from)}, {"page", value(page)}, {"to", value(to)}});
}

// Unlike closePositionList, this takes a page size and no bounds. Both arguments are qint64, so
// their order matters: (1, 20) means page 1 with pageSize 20.
ORVNetwork ORVNetwork::voucherClosePositionList(qint64 page, qint64 pageSize)
{
    return make(Case::voucherClosePositionList, {{"page", value(page)}, {"pageSize", value(pageSize)}});
}

ORVNetwork ORVNetwork::closePositionDetail(const QString &detailId)
{
    return make(Case::closePositionDetail, {{"detailId", value(detailId)}});
}

ORVNetwork ORVNetwork::voucherClosePositionDetail(const QString &voucherOrderNo)
{
    return make(Case::voucherClosePositionDetail, {{"voucherOrderNo", value(voucherOrderNo)}});
}

// The order is from, to, page. The label is "page" and not the "pageNo" used by
// withdrawalRecordList, so lookup code can't be shared between the two without mapping the key.
ORVNetwork ORVNetwork::capitalList(double from, double to, qint64 page)
{
    return make(Case::capitalList, {{"from", value(from)}, {"to", value(to)}, {"page", value(page)}});
}

ORVNetwork ORVNetwork::voucherInfo(const QString &symbolCode)
{
    return make(Case::voucherInfo, {{"symbolCode", value(symbolCode)}});
}

// Two whole models are stored, and neither is checked against the other. The caller has to make
// sure that the voucher belongs to the order described by submitModel.
ORVNetwork ORVNetwork::openVoucherOrder(const TranscationSubmitModel &submitModel, const VouchersInfoModel &voucher)
{
    return make(Case::openVoucherOrder, {{"submitModel", value(submitModel)}, {"voucher", value(voucher)}});
}

ORVNetwork ORVNetwork::closeVoucherOrder(const QString &voucherOrderNo)
{
    return make(Case::closeVoucherOrder, {{"voucherOrderNo", value(voucherOrderNo)}});
}

// One Case covers both adding and updating, with isUpdate telling them apart. The code is stored
// under "verfyCode", while the bank card factories use "verifyCode", so lookups need the exact key
// of each case.
ORVNetwork ORVNetwork::addOrUpdateWithdrawalAccount(const WithdrawalInfoModel &model, const QString &verfyCode,
                                                    bool isUpdate)
{
    return make(Case::addOrUpdateWithdrawalAccount,
                {{"model", value(model)}, {"verfyCode", value(verfyCode)}, {"isUpdate", value(isUpdate)}});
}

ORVNetwork ORVNetwork::withdrawalPageInfo(const QString &channelId)
{
    return make(Case::withdrawalPageInfo, {{"channelId", value(channelId)}});
}

ORVNetwork ORVNetwork::withdrawal(const QString &money, const QString &channelId)
{
    return make(Case::withdrawal, {{"money", value(money)}, {"channelId", value(channelId)}});
}

// Takes the same money and channelId as withdrawal, and only the tag separates the calculation
// from the withdrawal itself. Take care with the Case when copying one into the other.
ORVNetwork ORVNetwork::calculateWithdrawalOrder(const QString &money, const QString &channelId)
{
    return make(Case::calculateWithdrawalOrder, {{"money", value(money)}, {"channelId", value(channelId)}});
}

ORVNetwork ORVNetwork::withdrawalRecordList(qint64 pageNo)
{
    return make(Case::withdrawalRecordList, {{"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::withdrawalRecordDetail(const QString &withdrawalNo)
{
    return make(Case::withdrawalRecordDetail, {{"withdrawalNo", value(withdrawalNo)}});
}

// All seven parameters are QStrings, so the compiler can't detect a wrong order. verifyCode stands
// third, between the account number and the account type, and none of the fields is optional:
// unused ones still need a string.
ORVNetwork ORVNetwork::addZotaWithdrawalBankCard(const QString &bankId, const QString &bankAccountNumber,
                                                 const QString &verifyCode, const QString &bankAccountType,
                                                 const QString &bankBranch, const QString &bankRouteringNumber,
                                                 const QString &nameInKatekana)
{
    return make(Case::addZotaWithdrawalBankCard, {{"bankId", value(bankId)},
                                                  {"bankAccountNumber", value(bankAccountNumber)},
                                                  {"verifyCode", value(verifyCode)},
                                                  {"bankAccountType", value(bankAccountType)},
                                                  {"bankBranch", value(bankBranch)},
                                                  {"bankRouteringNumber", value(bankRouteringNumber)},
                                                  {"nameInKatekana", value(nameInKatekana)}});
}

// Has the same parameters and labels as addZotaWithdrawalBankCard, with a different tag. There is
// no separate card identifier among them; a field added to one factory should be considered for
// the other.
ORVNetwork ORVNetwork::updateZotaWithdrawalBankCard(const QString &bankId, const QString &bankAccountNumber,
                                                    const QString &verifyCode, const QString &bankAccountType,
                                                    const QString &bankBranch, const QString &bankRouteringNumber,
                                                    const QString &nameInKatekana)
{
    return make(Case::updateZotaWithdrawalBankCard, {{"bankId", value(bankId)},
                                                     {"bankAccountNumber", value(bankAccountNumber)},
                                                     {"verifyCode", value(verifyCode)},
                                                     {"bankAccountType", value(bankAccountType)},
                                                     {"bankBranch", value(bankBranch)},
                                                     {"bankRouteringNumber", value(bankRouteringNumber)},
                                                     {"nameInKatekana", value(nameInKatekana)}});
}

ORVNetwork ORVNetwork::zotaBankList(const QString &channel, CommonCapitalOperationType operationType)
{
    return make(Case::zotaBankList, {{"channel", value(channel)}, {"operationType", value(operationType)}});
}

ORVNetwork ORVNetwork::cancelWithdraw(const QString &withdrawNo)
{
    return make(Case::cancelWithdraw, {{"withdrawNo", value(withdrawNo)}});
}

ORVNetwork ORVNetwork::feeInfo(const QString &type, const QString &channelId)
{
    return make(Case::feeInfo, {{"type", value(type)}, {"channelId", value(channelId)}});
}

ORVNetwork ORVNetwork::subChannelList(const QString &channelId)
{
    return make(Case::subChannelList, {{"channelId", value(channelId)}});
}

// channelId comes before amount here, the reverse of withdrawal, where money comes first. Both are
// text, so a call written in the other order still compiles.
ORVNetwork ORVNetwork::h5PayAddress(const QString &channelId, const QString &amount)
{
    return make(Case::h5PayAddress, {{"channelId", value(channelId)}, {"amount", value(amount)}});
}

ORVNetwork ORVNetwork::channelRate(const QString &channelId)
{
    return make(Case::channelRate, {{"channelId", value(channelId)}});
}

ORVNetwork ORVNetwork::addRemit(const QString &channelId, const QString &orderRecharge)
{
    return make(Case::addRemit, {{"channelId", value(channelId)}, {"orderRecharge", value(orderRecharge)}});
}

ORVNetwork ORVNetwork::cancelRemit(const QString &transferId)
{
    return make(Case::cancelRemit, {{"transferId", value(transferId)}});
}

ORVNetwork ORVNetwork::transferDetail(const QString &transferId)
{
    return make(Case::transferDetail, {{"transferId", value(transferId)}});
}

// The seven strings are stored without any parsing, including the amount and the time, so their
// formats have to be right when they get here. pictureVoucher is also a QString, unlike the raw
// bytes accepted by upload.
ORVNetwork ORVNetwork::submitRemit(const QString &actualMoney, const QString &cardNo, const QString &name,
                                   const QString &remittanceNo, const QString &pictureVoucher, const QString &remark,
                                   const QString &time)
{
    return make(Case::submitRemit, {{"actualMoney", value(actualMoney)},
                                    {"cardNo", value(cardNo)},
                                    {"name", value(name)},
                                    {"remittanceNo", value(remittanceNo)},
                                    {"pictureVoucher", value(pictureVoucher)},
                                    {"remark", value(remark)},
                                    {"time", value(time)}});
}

ORVNetwork ORVNetwork::remitList(qint64 pageNo)
{
    return make(Case::remitList, {{"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::orderDetail(const QString &orderNo)
{
    return make(Case::orderDetail, {{"orderNo", value(orderNo)}});
}

ORVNetwork ORVNetwork::orderList(qint64 pageNo)
{
    return make(Case::orderList, {{"pageNo", value(pageNo)}});
}

// Mirrors addRemit label for label, and the tag alone selects the USDT variant. cancelUSDT and
// USDTDetail likewise reuse the transferId label of cancelRemit and transferDetail.
ORVNetwork ORVNetwork::addUSDT(const QString &channelId, const QString &orderRecharge)
{
    return make(Case::addUSDT, {{"channelId", value(channelId)}, {"orderRecharge", value(orderRecharge)}});
}

ORVNetwork ORVNetwork::cancelUSDT(const QString &transferId)
{
    return make(Case::cancelUSDT, {{"transferId", value(transferId)}});
}

ORVNetwork ORVNetwork::USDTDetail(const QString &transferId)
{
    return make(Case::USDTDetail, {{"transferId", value(transferId)}});
}

ORVNetwork ORVNetwork::USDTInfo(const QString &amount, const QString &from, const QString &txID,
                                const QString &remittanceNo, const QString &pictureVoucher)
{
    return make(Case::USDTInfo, {{"amount", value(amount)},
                                 {"from", value(from)},
                                 {"txID", value(txID)},
                                 {"remittanceNo", value(remittanceNo)},
                                 {"pictureVoucher", value(pictureVoucher)}});
}

ORVNetwork ORVNetwork::USDTList(qint64 pageNo)
{
    return make(Case::USDTList, {{"pageNo", value(pageNo)}});
}

// Looks up by orderNo where USDTDetail uses transferId. Both are QStrings, so passing one kind of
// identifier to the other factory isn't caught at compile time.
ORVNetwork ORVNetwork::USDTDetailWithOrderNo(const QString &orderNo)
{
    return make(Case::USDTDetailWithOrderNo, {{"orderNo", value(orderNo)}});
}

// Both mobile and email are always stored, and the body doesn't choose between them. A caller that
// has only one still passes a string for the other, and the order is mobile, email, pwd.
ORVNetwork ORVNetwork::login(const QString &mobile, const QString &email, const QString &pwd)
{
    return make(Case::login, {{"mobile", value(mobile)}, {"email", value(email)}, {"pwd", value(pwd)}});
}

// The trailing underscore is needed because register is a reserved word in C++, and the Case
// enumerator carries it for the same reason. Only invitationCode may be absent; its entry is in
// the list even when it is nullopt.
ORVNetwork ORVNetwork::register_(const QString &mobile, const QString &email, const QString &pwd,
                                 const QString &verifyCode, const std::optional<QString> &invitationCode)
{
    return make(Case::register_, {{"mobile", value(mobile)},
                                  {"email", value(email)},
                                  {"pwd", value(pwd)},
                                  {"verifyCode", value(verifyCode)},
                                  {"invitationCode", value(invitationCode)}});
}

// All three entries are handed over whatever is set. A call with nullopt, "Ann", nullopt still
// passes local, nickname and profilePhoto, with only nickname holding a string.
ORVNetwork ORVNetwork::updateUserInfo(const std::optional<QString> &local, const std::optional<QString> &nickname,
                                      const std::optional<QString> &profilePhoto)
{
    return make(Case::updateUserInfo,
                {{"local", value(local)}, {"nickname", value(nickname)}, {"profilePhoto", value(profilePhoto)}});
}

ORVNetwork ORVNetwork::modifyPwd(const QString &origin, const QString &new_)
{
    // The parameter is new_ because new is a C++ keyword, but the label is the plain "new". This
    // is the one place where label and parameter name differ, so a lookup for "new_" would not
    // match.
    return make(Case::modifyPwd, {{"origin", value(origin)}, {"new", value(new_)}});
}

ORVNetwork ORVNetwork::resetPwd(const QString &mobile, const QString &email, const QString &pwd,
                                const QString &verifyCode)
{
    return make(
        Case::resetPwd,
        {{"mobile", value(mobile)}, {"email", value(email)}, {"pwd", value(pwd)}, {"verifyCode", value(verifyCode)}});
}

ORVNetwork ORVNetwork::sendCode(const QString &dest, CommonVerifyCodeType type)
{
    return make(Case::sendCode, {{"dest", value(dest)}, {"type", value(type)}});
}

// Takes dest and type in the same order as sendCode, with the code last. The body doesn't remember
// what sendCode was given, so the caller has to supply dest and type again.
ORVNetwork ORVNetwork::checkCode(const QString &dest, CommonVerifyCodeType type, const QString &code)
{
    return make(Case::checkCode, {{"dest", value(dest)}, {"type", value(type)}, {"code", value(code)}});
}

// The code for the new address comes before the one for the old address, and mobileCode is last.
// With codes "11", "22", "33" they are stored as newEmailCode, oldEmailCode and mobileCode in that
// order.
ORVNetwork ORVNetwork::updateEmail(const QString &email, const QString &newEmailCode, const QString &oldEmailCode,
                                   const QString &mobileCode)
{
    return make(Case::updateEmail, {{"email", value(email)},
                                    {"newEmailCode", value(newEmailCode)},
                                    {"oldEmailCode", value(oldEmailCode)},
                                    {"mobileCode", value(mobileCode)}});
}

// Mirror image of updateEmail: new code, old code, then the code of the other channel, which is
// emailCode here. The labels differ between the two, so their values can't be read by the same
// keys.
ORVNetwork ORVNetwork::updateMobile(const QString &mobile, const QString &newMobileCode, const QString &oldMobileCode,
                                    const QString &emailCode)
{
    return make(Case::updateMobile, {{"mobile", value(mobile)},
                                     {"newMobileCode", value(newMobileCode)},
                                     {"oldMobileCode", value(oldMobileCode)},
                                     {"emailCode", value(emailCode)}});
}

// Each of the six fields can be nullopt independently, and nothing here demands a minimum set.
// photos is a single optional string, not a list, so several photos would have to be combined by
// the caller.
ORVNetwork ORVNetwork::updateIdentifier(const std::optional<QString> &name, const std::optional<QString> &birthday,
                                        const std::optional<QString> &documentNo,
                                        const std::optional<QString> &documentType,
                                        const std::optional<QString> &region, const std::optional<QString> &photos)
{
    return make(Case::updateIdentifier, {{"name", value(name)},
                                         {"birthday", value(birthday)},
                                         {"documentNo", value(documentNo)},
                                         {"documentType", value(documentType)},
                                         {"region", value(region)},
                                         {"photos", value(photos)}});
}

// In contrast to updateIdentifier, the identity fields are plain strings and none can be left out.
// The labels differ too: the document number is "idNo" here and "documentNo" there.
ORVNetwork ORVNetwork::destruction(const QString &serverType, const QString &code, const QString &documentType,
                                   const QString &idNo, const QString &img, const QString &name)
{
    return make(Case::destruction, {{"serverType", value(serverType)},
                                    {"code", value(code)},
                                    {"documentType", value(documentType)},
                                    {"idNo", value(idNo)},
                                    {"img", value(img)},
                                    {"name", value(name)}});
}

ORVNetwork ORVNetwork::messageList(const QString &type, qint64 pageNo)
{
    return make(Case::messageList, {{"type", value(type)}, {"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::noticeList(qint64 pageNo)
{
    return make(Case::noticeList, {{"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::updateRegion(const QString &region)
{
    return make(Case::updateRegion, {{"region", value(region)}});
}

ORVNetwork ORVNetwork::geniusRanking(CommonRankingType type)
{
    return make(Case::geniusRanking, {{"type", value(type)}});
}

// type is an optional enum, whereas geniusRanking requires one. The "type" entry is present either
// way, so code reading it for this case has to allow for an empty optional.
ORVNetwork ORVNetwork::geniusInfo(const QString &geniusId, std::optional<CommonRankingType> type)
{
    return make(Case::geniusInfo, {{"geniusId", value(geniusId)}, {"type", value(type)}});
}

ORVNetwork ORVNetwork::followList(const QString &category, const QString &orderCondition, qint64 pageNo)
{
    return make(Case::followList,
                {{"category", value(category)}, {"orderCondition", value(orderCondition)}, {"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::followListWithSymbol(const QString &code, qint64 pageNo)
{
    return make(Case::followListWithSymbol, {{"code", value(code)}, {"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::focusList(qint64 pageNo)
{
    return make(Case::focusList, {{"pageNo", value(pageNo)}});
}

// The new state comes first and the user id second, and status is a bool. Under the same label
// updateCommonSwitch stores a CommonSwitchStatus, so the two can't be read alike.
ORVNetwork ORVNetwork::focus(bool status, const QString &masterUserId)
{
    return make(Case::focus, {{"status", value(status)}, {"masterUserId", value(masterUserId)}});
}

ORVNetwork ORVNetwork::geniusOrderList(CommonGeniusOrderListType type, const QString &geniusId, qint64 pageNo)
{
    return make(Case::geniusOrderList,
                {{"type", value(type)}, {"geniusId", value(geniusId)}, {"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::geniusPushOrder(const QString &orderId)
{
    return make(Case::geniusPushOrder, {{"orderId", value(orderId)}});
}

ORVNetwork ORVNetwork::geniusOrderDetail(const QString &orderId)
{
    return make(Case::geniusOrderDetail, {{"orderId", value(orderId)}});
}

// A bool and a qint64 convert into each other, so reversed arguments compile. Swapping (true, 5)
// would give isPublish true and pageNo 1, quietly changing the page.
ORVNetwork ORVNetwork::geniusMyOrderList(bool isPublish, qint64 pageNo)
{
    return make(Case::geniusMyOrderList, {{"isPublish", value(isPublish)}, {"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::beGeniusHistory(CommonRankingType type, qint64 pageNo)
{
    return make(Case::beGeniusHistory, {{"type", value(type)}, {"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::geniusBonus(const QString &volume)
{
    return make(Case::geniusBonus, {{"volume", value(volume)}});
}

// Three qint64 values in a row, so only their order gives them meaning: (7, 1, 20) stores daysAgo
// 7, pageNum 1 and pageSize 20. The page label is "pageNum", not "pageNo".
ORVNetwork ORVNetwork::profitRankingList(qint64 daysAgo, qint64 pageNum, qint64 pageSize)
{
    return make(Case::profitRankingList,
                {{"daysAgo", value(daysAgo)}, {"pageNum", value(pageNum)}, {"pageSize", value(pageSize)}});
}

ORVNetwork ORVNetwork::addPageViews(qint64 recordId)
{
    return make(Case::addPageViews, {{"recordId", value(recordId)}});
}

ORVNetwork ORVNetwork::orderColumn(qint64 columnId, bool flag)
{
    return make(Case::orderColumn, {{"columnId", value(columnId)}, {"flag", value(flag)}});
}

// columnId is a QString here but a qint64 in orderColumn, so a caller using both has to convert.
// The page comes first, unlike in the many factories that put it last.
ORVNetwork ORVNetwork::playbackList(qint64 pageNo, const QString &columnId)
{
    return make(Case::playbackList, {{"pageNo", value(pageNo)}, {"columnId", value(columnId)}});
}

ORVNetwork ORVNetwork::recordDetail(qint64 recordId)
{
    return make(Case::recordDetail, {{"recordId", value(recordId)}});
}

// length is text although it reads like a number, so convert it before the call. houseMasterIMList
// has the same parameters and labels and differs only in its tag.
ORVNetwork ORVNetwork::lastIMList(const QString &roomId, const QString &length, const QString &msgId)
{
    return make(Case::lastIMList, {{"roomId", value(roomId)}, {"length", value(length)}, {"msgId", value(msgId)}});
}

ORVNetwork ORVNetwork::houseMasterIMList(const QString &roomId, const QString &length, const QString &msgId)
{
    return make(Case::houseMasterIMList,
                {{"roomId", value(roomId)}, {"length", value(length)}, {"msgId", value(msgId)}});
}

ORVNetwork ORVNetwork::sendMsg(const QString &roomId, const QString &content)
{
    return make(Case::sendMsg, {{"roomId", value(roomId)}, {"content", value(content)}});
}

ORVNetwork ORVNetwork::bonusInfo(bool latest)
{
    return make(Case::bonusInfo, {{"latest", value(latest)}});
}

ORVNetwork ORVNetwork::couponsList(CommonCounponsType type, qint64 pageNo)
{
    return make(Case::couponsList, {{"type", value(type)}, {"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::getCoupon(const QString &id)
{
    return make(Case::getCoupon, {{"id", value(id)}});
}

ORVNetwork ORVNetwork::firstRechargeDeposit(const QString &channelId, const QString &rewardId)
{
    return make(Case::firstRechargeDeposit, {{"channelId", value(channelId)}, {"rewardId", value(rewardId)}});
}

// Mixes representations: money stays text while surplusExpireTime is a double. The body neither
// compares the time with the clock nor rejects zero or negative values.
ORVNetwork ORVNetwork::firstRechargeCalc(const QString &money, double surplusExpireTime)
{
    return make(Case::firstRechargeCalc, {{"money", value(money)}, {"surplusExpireTime", value(surplusExpireTime)}});
}

ORVNetwork ORVNetwork::couponList(const QString &symbolType)
{
    return make(Case::couponList, {{"symbolType", value(symbolType)}});
}

ORVNetwork ORVNetwork::couponListBy(const QString &symbolCode)
{
    return make(Case::couponListBy, {{"symbolCode", value(symbolCode)}});
}

ORVNetwork ORVNetwork::exchangeCoupon(const QString &couponId)
{
    return make(Case::exchangeCoupon, {{"couponId", value(couponId)}});
}

// The paging pair comes before status, and both numbers are qint64. couponsList, by comparison,
// filters by an enum and carries no page size.
ORVNetwork ORVNetwork::userCouponList(qint64 pageNo, qint64 pageSize, const QString &status)
{
    return make(Case::userCouponList,
                {{"pageNo", value(pageNo)}, {"pageSize", value(pageSize)}, {"status", value(status)}});
}

ORVNetwork ORVNetwork::integralRecord(qint64 pageNo, CommonIntegralDirection direction)
{
    return make(Case::integralRecord, {{"pageNo", value(pageNo)}, {"direction", value(direction)}});
}

ORVNetwork ORVNetwork::mission(CommonTaskType type)
{
    return make(Case::mission, {{"type", value(type)}});
}

ORVNetwork ORVNetwork::missionGet(const QString &id)
{
    return make(Case::missionGet, {{"id", value(id)}});
}

ORVNetwork ORVNetwork::boxProgress(CommonTaskBoxType type)
{
    return make(Case::boxProgress, {{"type", value(type)}});
}

// Has the same payload as boxProgress, so the tag alone separates opening a box from asking about
// its progress.
ORVNetwork ORVNetwork::boxOpen(CommonTaskBoxType type)
{
    return make(Case::boxOpen, {{"type", value(type)}});
}

ORVNetwork ORVNetwork::bindInviter(const QString &code)
{
    return make(Case::bindInviter, {{"code", value(code)}});
}

ORVNetwork ORVNetwork::inviteHistory(qint64 pageNo)
{
    return make(Case::inviteHistory, {{"pageNo", value(pageNo)}});
}

// sortType and yearMonth are both QStrings, and the body doesn't check the format of either.
// inviteRewardFlow uses the same "yearMonth" label.
ORVNetwork ORVNetwork::monthInvitees(const QString &sortType, const QString &yearMonth, qint64 pageNo)
{
    return make(Case::monthInvitees,
                {{"sortType", value(sortType)}, {"yearMonth", value(yearMonth)}, {"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::invitees(const QString &inviteProgressType, qint64 pageNo)
{
    return make(Case::invitees, {{"inviteProgressType", value(inviteProgressType)}, {"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::remind(const QString &inviteesId, const QString &inviteesRemindType)
{
    return make(Case::remind, {{"inviteesId", value(inviteesId)}, {"inviteesRemindType", value(inviteesRemindType)}});
}

// inviteesId comes first, as in remind, but the second string is an identifier here and a remind
// type there. The compiler can't tell these apart.
ORVNetwork ORVNetwork::getInviteRedpackage(const QString &inviteesId, const QString &redpackageId)
{
    return make(Case::getInviteRedpackage, {{"inviteesId", value(inviteesId)}, {"redpackageId", value(redpackageId)}});
}

ORVNetwork ORVNetwork::inviteRewardFlow(const QString &yearMonth)
{
    return make(Case::inviteRewardFlow, {{"yearMonth", value(yearMonth)}});
}

ORVNetwork ORVNetwork::cashBackExchangeRecords(qint64 pageNo)
{
    return make(Case::cashBackExchangeRecords, {{"pageNo", value(pageNo)}});
}

ORVNetwork ORVNetwork::cashBackRecords(qint64 pageNo)
{
    return make(Case::cashBackRecords, {{"pageNo", value(pageNo)}});
}

// Shares its single pageNo entry with cashBackRecords and cashBackExchangeRecords. When adding
// another paged list like these, give it its own Case, since the payload alone would not identify
// it.
ORVNetwork ORVNetwork::cashBackFriendHelpDetail(qint64 pageNo)
{
    return make(Case::cashBackFriendHelpDetail, {{"pageNo", value(pageNo)}});
}
