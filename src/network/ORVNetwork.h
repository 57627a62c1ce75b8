#pragma once

#include "class/common/voucher/model/VouchersInfoModel.h"
#include "class/withdrawal/model/WithdrawalInfoModel.h"
#include "network/CommonResponse.h"
#include "network/ResponseTypes.h"
#include "network/model/CommonTypes.h"
#include "tool/transcation/model/TranscationSubmitModel.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

// Operations without associated values.
#define ORV_PLAIN_OPERATIONS(X)                                                                                        \
    X(regionCode)                                                                                                      \
    X(serviceSupport) X(versionUpdate) X(startApp) X(assembleInfo) X(regionCodeList) X(marketCategory)                 \
        X(allCategorySymbolList) X(watchList) X(revenuRanking) X(newsCategories) X(voucherSymbolList) X(mtAccountList) \
            X(mtAccountOpenInfo) X(positionList) X(pendingList) X(openStatus) X(statistic) X(indexVouchers)            \
                X(bankList) X(withdrawalAccountInfo) X(zotaWithdrawalBankCard) X(checkZotaAccount)                     \
                    X(zotaCardAccountType) X(epayCardAccountType) X(withdrawChannel) X(riskAmount) X(channelList)      \
                        X(tutorial) X(refreshToken) X(userInfo) X(identyRegionList) X(isVip) X(destroyStatus)          \
                            X(docuementType) X(messageTypeList) X(unreadMessage) X(noticeUnread) X(kyc) X(noticeIndex) \
                                X(userRegion) X(avaiableRegionList) X(geniusInfoMine) X(geniusEject)                   \
                                    X(geniusAlternativeProgress) X(profitRankingPopup) X(profitRankingInfo)            \
                                        X(columnList) X(livingList) X(isHoster) X(completeTest) X(couponsCanReceive)   \
                                            X(transferInfo) X(firstRechargeInfo) X(depositActivity) X(hotCouponList)   \
                                                X(newUserCoupon) X(integral) X(missionCategory) X(signIn)              \
                                                    X(signInProgress) X(signRecord) X(inviteBindInfo)                  \
                                                        X(inviteRedpackage) X(inviterData) X(inviteBroadcast)          \
                                                            X(monthInviterData) X(receiveCash) X(cashBackInfo)         \
                                                                X(cashBackExchange) X(cashBackRecommandTask)

// The API target: one value per server operation with its associated values. The catalogue (path, method and
// parameters of every case) is one table in ORVNetworkCatalogue.cpp; the request road (encoding, encryption,
// headers) is in ORVNetwork.cpp.
class ORVNetwork
{
public:
    enum class Method { GET, POST, PUT };
    enum class Case {
        commonSwitch,
        commonSwitchs,
        updateCommonSwitch,
        profitPostList,
        updateFCMToken,
        banner,
        menu,
        frontConfig,
        frontConfigText,
        upload,
        feed,
        updateSymbolSwitch,
        symbolSwitch,
        regionCode,
        serviceSupport,
        versionUpdate,
        startApp,
        assembleInfo,
        regionCodeList,
        marketSymbolDetail,
        marketSymbolNewDetail,
        symbolList,
        symbolInfo,
        symbolsPrice,
        updateWatchList,
        kLine,
        kLineForCurrentDay,
        analyzeList,
        analyzeListBy,
        socialSupport,
        newsList,
        addWarning,
        allWarnings,
        deleteWarnings,
        warningDetail,
        warningList,
        changeWarning,
        updateWarningSwitch,
        marketCategory,
        allCategorySymbolList,
        watchList,
        revenuRanking,
        newsCategories,
        voucherSymbolList,
        leverageList,
        updateLeverage,
        preLeverage,
        pageInfo,
        mtSymbolInfo,
        openOrder,
        closeOrder,
        updateOrder,
        addPendingOrder,
        cancelPending,
        updatePending,
        mtAccountCapital,
        mtAccountPwdByEmail,
        mtAccountPwdByPhone,
        changeMTAccountPwd,
        sendDownloadLinkToEmail,
        positionDetail,
        voucherPositionDetail,
        closePositionList,
        voucherClosePositionList,
        closePositionDetail,
        voucherClosePositionDetail,
        capitalList,
        voucherInfo,
        openVoucherOrder,
        closeVoucherOrder,
        mtAccountList,
        mtAccountOpenInfo,
        positionList,
        pendingList,
        openStatus,
        statistic,
        indexVouchers,
        addOrUpdateWithdrawalAccount,
        withdrawalPageInfo,
        withdrawal,
        calculateWithdrawalOrder,
        withdrawalRecordList,
        withdrawalRecordDetail,
        addZotaWithdrawalBankCard,
        updateZotaWithdrawalBankCard,
        zotaBankList,
        cancelWithdraw,
        feeInfo,
        subChannelList,
        h5PayAddress,
        channelRate,
        addRemit,
        cancelRemit,
        transferDetail,
        submitRemit,
        remitList,
        orderDetail,
        orderList,
        addUSDT,
        cancelUSDT,
        USDTDetail,
        USDTInfo,
        USDTList,
        USDTDetailWithOrderNo,
        bankList,
        withdrawalAccountInfo,
        zotaWithdrawalBankCard,
        checkZotaAccount,
        zotaCardAccountType,
        epayCardAccountType,
        withdrawChannel,
        riskAmount,
        channelList,
        tutorial,
        login,
        register_,
        updateUserInfo,
        modifyPwd,
        resetPwd,
        sendCode,
        checkCode,
        updateEmail,
        updateMobile,
        updateIdentifier,
        destruction,
        messageList,
        noticeList,
        updateRegion,
        refreshToken,
        userInfo,
        identyRegionList,
        isVip,
        destroyStatus,
        docuementType,
        messageTypeList,
        unreadMessage,
        noticeUnread,
        kyc,
        noticeIndex,
        userRegion,
        avaiableRegionList,
        geniusRanking,
        geniusInfo,
        followList,
        followListWithSymbol,
        focusList,
        focus,
        geniusOrderList,
        geniusPushOrder,
        geniusOrderDetail,
        geniusMyOrderList,
        beGeniusHistory,
        geniusBonus,
        profitRankingList,
        geniusInfoMine,
        geniusEject,
        geniusAlternativeProgress,
        profitRankingPopup,
        profitRankingInfo,
        addPageViews,
        orderColumn,
        playbackList,
        recordDetail,
        lastIMList,
        houseMasterIMList,
        sendMsg,
        columnList,
        livingList,
        isHoster,
        bonusInfo,
        couponsList,
        getCoupon,
        firstRechargeDeposit,
        firstRechargeCalc,
        couponList,
        couponListBy,
        exchangeCoupon,
        userCouponList,
        integralRecord,
        mission,
        missionGet,
        boxProgress,
        boxOpen,
        bindInviter,
        inviteHistory,
        monthInvitees,
        invitees,
        remind,
        getInviteRedpackage,
        inviteRewardFlow,
        cashBackExchangeRecords,
        cashBackRecords,
        cashBackFriendHelpDetail,
        completeTest,
        couponsCanReceive,
        transferInfo,
        firstRechargeInfo,
        depositActivity,
        hotCouponList,
        newUserCoupon,
        integral,
        missionCategory,
        signIn,
        signInProgress,
        signRecord,
        inviteBindInfo,
        inviteRedpackage,
        inviterData,
        inviteBroadcast,
        monthInviterData,
        receiveCash,
        cashBackInfo,
        cashBackExchange,
        cashBackRecommandTask
    };
    using ProgressBlock = std::function<void(double fraction)>;

    // Client-side codes of requests that fail before or after the wire.
    static constexpr qint64 EncryptionFailedCode = -1001;
    static constexpr qint64 InvalidRequestCode = -1002;
    static constexpr qint64 DecodeFailedCode = -1003;

    // Operations with associated values, in catalogue order. upload takes the picture already encoded as JPEG
    // at its compression (this library has no image codec); an empty picture fails the request locally.
    static ORVNetwork commonSwitch(CommonSwitchType type) { return make(Case::commonSwitch, {{"type", value(type)}}); }
    static ORVNetwork commonSwitchs(const QString &types)
    {
        return make(Case::commonSwitchs, {{"types", value(types)}});
    }
    static ORVNetwork updateCommonSwitch(CommonSwitchType type, CommonSwitchStatus status)
    {
        return make(Case::updateCommonSwitch, {{"type", value(type)}, {"status", value(status)}});
    }
    static ORVNetwork profitPostList(qint64 pageNo) { return make(Case::profitPostList, {{"pageNo", value(pageNo)}}); }
    static ORVNetwork updateFCMToken(const QString &token)
    {
        return make(Case::updateFCMToken, {{"token", value(token)}});
    }
    static ORVNetwork banner(CommonBannerType type) { return make(Case::banner, {{"type", value(type)}}); }
    static ORVNetwork menu(const QString &type) { return make(Case::menu, {{"type", value(type)}}); }
    static ORVNetwork frontConfig(const QStringList &keys) { return make(Case::frontConfig, {{"keys", value(keys)}}); }
    static ORVNetwork frontConfigText(const QStringList &keys)
    {
        return make(Case::frontConfigText, {{"keys", value(keys)}});
    }
    static ORVNetwork upload(const QByteArray &image, CommonImageUploadType type, double compression,
                             ProgressBlock progressBlock)
    {
        return make(Case::upload, {{"image", value(image)},
                                   {"type", value(type)},
                                   {"compression", value(compression)},
                                   {"progressBlock", value(progressBlock)}});
    }
    static ORVNetwork feed(const QVariantMap &params) { return make(Case::feed, {{"params", value(params)}}); }
    static ORVNetwork updateSymbolSwitch(const QString &symbolCode, const QString &type, CommonSwitchStatus status)
    {
        return make(Case::updateSymbolSwitch,
                    {{"symbolCode", value(symbolCode)}, {"type", value(type)}, {"status", value(status)}});
    }
    static ORVNetwork symbolSwitch(const QString &symbolCode, const QString &types)
    {
        return make(Case::symbolSwitch, {{"symbolCode", value(symbolCode)}, {"types", value(types)}});
    }
    static ORVNetwork marketSymbolDetail(const QString &symbolCode)
    {
        return make(Case::marketSymbolDetail, {{"symbolCode", value(symbolCode)}});
    }
    static ORVNetwork marketSymbolNewDetail(const QString &symbolCode)
    {
        return make(Case::marketSymbolNewDetail, {{"symbolCode", value(symbolCode)}});
    }
    static ORVNetwork symbolList(const QString &categoryCode, const std::optional<QString> &symbolCode)
    {
        return make(Case::symbolList, {{"categoryCode", value(categoryCode)}, {"symbolCode", value(symbolCode)}});
    }
    static ORVNetwork symbolInfo(const QString &symbolCode)
    {
        return make(Case::symbolInfo, {{"symbolCode", value(symbolCode)}});
    }
    static ORVNetwork symbolsPrice(const QString &symbolsString)
    {
        return make(Case::symbolsPrice, {{"symbolsString", value(symbolsString)}});
    }
    static ORVNetwork updateWatchList(const QString &watchList)
    {
        return make(Case::updateWatchList, {{"watchList", value(watchList)}});
    }
    static ORVNetwork kLine(const QString &symbolCode, CommonKLineType type, double cursor)
    {
        return make(Case::kLine, {{"symbolCode", value(symbolCode)}, {"type", value(type)}, {"cursor", value(cursor)}});
    }
    static ORVNetwork kLineForCurrentDay(const QString &symbolCode, CommonKLineType type, double cursor)
    {
        return make(Case::kLineForCurrentDay,
                    {{"symbolCode", value(symbolCode)}, {"type", value(type)}, {"cursor", value(cursor)}});
    }
    static ORVNetwork analyzeList(const QString &categoryCode, qint64 pageNo)
    {
        return make(Case::analyzeList, {{"categoryCode", value(categoryCode)}, {"pageNo", value(pageNo)}});
    }
    static ORVNetwork analyzeListBy(const QString &symbolCode, qint64 pageNo)
    {
        return make(Case::analyzeListBy, {{"symbolCode", value(symbolCode)}, {"pageNo", value(pageNo)}});
    }
    static ORVNetwork socialSupport(qint64 supportId, bool supportFlag, CommonSocialType type)
    {
        return make(Case::socialSupport,
                    {{"supportId", value(supportId)}, {"supportFlag", value(supportFlag)}, {"type", value(type)}});
    }
    static ORVNetwork newsList(const QString &category, qint64 pageNo)
    {
        return make(Case::newsList, {{"category", value(category)}, {"pageNo", value(pageNo)}});
    }
    static ORVNetwork addWarning(QuotationWarningRemindType remindType, QuotationWarningCompareType compareType,
                                 QuotationWarningDirectionType directionType, const QString &price,
                                 const QString &symbolCode)
    {
        return make(Case::addWarning, {{"remindType", value(remindType)},
                                       {"compareType", value(compareType)},
                                       {"directionType", value(directionType)},
                                       {"price", value(price)},
                                       {"symbolCode", value(symbolCode)}});
    }
    static ORVNetwork allWarnings(const QString &categoryCode)
    {
        return make(Case::allWarnings, {{"categoryCode", value(categoryCode)}});
    }
    static ORVNetwork deleteWarnings(const QStringList &ids)
    {
        return make(Case::deleteWarnings, {{"ids", value(ids)}});
    }
    static ORVNetwork warningDetail(const QString &id) { return make(Case::warningDetail, {{"id", value(id)}}); }
    static ORVNetwork warningList(const QString &symbolCode)
    {
        return make(Case::warningList, {{"symbolCode", value(symbolCode)}});
    }
    static ORVNetwork changeWarning(QuotationWarningRemindType remindType, QuotationWarningCompareType compareType,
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
    static ORVNetwork updateWarningSwitch(const QString &id, bool switchFlag)
    {
        return make(Case::updateWarningSwitch, {{"id", value(id)}, {"switchFlag", value(switchFlag)}});
    }
    static ORVNetwork leverageList(bool isAccount)
    {
        return make(Case::leverageList, {{"isAccount", value(isAccount)}});
    }
    static ORVNetwork updateLeverage(const QString &leverage)
    {
        return make(Case::updateLeverage, {{"leverage", value(leverage)}});
    }
    static ORVNetwork preLeverage(const QString &leverage)
    {
        return make(Case::preLeverage, {{"leverage", value(leverage)}});
    }
    static ORVNetwork pageInfo(const QString &region) { return make(Case::pageInfo, {{"region", value(region)}}); }
    static ORVNetwork mtSymbolInfo(const QString &symbolCode)
    {
        return make(Case::mtSymbolInfo, {{"symbolCode", value(symbolCode)}});
    }
    static ORVNetwork openOrder(const TranscationSubmitModel &submitModel, const QString &copyId)
    {
        return make(Case::openOrder, {{"submitModel", value(submitModel)}, {"copyId", value(copyId)}});
    }
    static ORVNetwork closeOrder(const QString &orderId, const QString &volume, const QString &price)
    {
        return make(Case::closeOrder,
                    {{"orderId", value(orderId)}, {"volume", value(volume)}, {"price", value(price)}});
    }
    static ORVNetwork updateOrder(const QString &orderId, const QString &sl, const QString &tp)
    {
        return make(Case::updateOrder, {{"orderId", value(orderId)}, {"sl", value(sl)}, {"tp", value(tp)}});
    }
    static ORVNetwork addPendingOrder(const TranscationSubmitModel &submitModel)
    {
        return make(Case::addPendingOrder, {{"submitModel", value(submitModel)}});
    }
    static ORVNetwork cancelPending(const QString &orderId)
    {
        return make(Case::cancelPending, {{"orderId", value(orderId)}});
    }
    static ORVNetwork updatePending(const QString &orderId, const QString &pendingPrice, const QString &sl,
                                    const QString &tp)
    {
        return make(
            Case::updatePending,
            {{"orderId", value(orderId)}, {"pendingPrice", value(pendingPrice)}, {"sl", value(sl)}, {"tp", value(tp)}});
    }
    static ORVNetwork mtAccountCapital(const QString &accountId)
    {
        return make(Case::mtAccountCapital, {{"accountId", value(accountId)}});
    }
    static ORVNetwork mtAccountPwdByEmail(const QString &accountId)
    {
        return make(Case::mtAccountPwdByEmail, {{"accountId", value(accountId)}});
    }
    static ORVNetwork mtAccountPwdByPhone(const QString &accountId)
    {
        return make(Case::mtAccountPwdByPhone, {{"accountId", value(accountId)}});
    }
    static ORVNetwork changeMTAccountPwd(const QString &accountId, const QString &oldPwd, const QString &newPwd)
    {
        return make(Case::changeMTAccountPwd,
                    {{"accountId", value(accountId)}, {"oldPwd", value(oldPwd)}, {"newPwd", value(newPwd)}});
    }
    static ORVNetwork sendDownloadLinkToEmail(const QString &accountId)
    {
        return make(Case::sendDownloadLinkToEmail, {{"accountId", value(accountId)}});
    }
    static ORVNetwork positionDetail(const QString &detailId)
    {
        return make(Case::positionDetail, {{"detailId", value(detailId)}});
    }
    static ORVNetwork voucherPositionDetail(const QString &voucherOrderNo)
    {
        return make(Case::voucherPositionDetail, {{"voucherOrderNo", value(voucherOrderNo)}});
    }
    static ORVNetwork closePositionList(double from, qint64 page, double to)
    {
        return make(Case::closePositionList, {{"from", value(from)}, {"page", value(page)}, {"to", value(to)}});
    }
    static ORVNetwork voucherClosePositionList(qint64 page, qint64 pageSize)
    {
        return make(Case::voucherClosePositionList, {{"page", value(page)}, {"pageSize", value(pageSize)}});
    }
    static ORVNetwork closePositionDetail(const QString &detailId)
    {
        return make(Case::closePositionDetail, {{"detailId", value(detailId)}});
    }
    static ORVNetwork voucherClosePositionDetail(const QString &voucherOrderNo)
    {
        return make(Case::voucherClosePositionDetail, {{"voucherOrderNo", value(voucherOrderNo)}});
    }
    static ORVNetwork capitalList(double from, double to, qint64 page)
    {
        return make(Case::capitalList, {{"from", value(from)}, {"to", value(to)}, {"page", value(page)}});
    }
    static ORVNetwork voucherInfo(const QString &symbolCode)
    {
        return make(Case::voucherInfo, {{"symbolCode", value(symbolCode)}});
    }
    static ORVNetwork openVoucherOrder(const TranscationSubmitModel &submitModel, const VouchersInfoModel &voucher)
    {
        return make(Case::openVoucherOrder, {{"submitModel", value(submitModel)}, {"voucher", value(voucher)}});
    }
    static ORVNetwork closeVoucherOrder(const QString &voucherOrderNo)
    {
        return make(Case::closeVoucherOrder, {{"voucherOrderNo", value(voucherOrderNo)}});
    }
    static ORVNetwork addOrUpdateWithdrawalAccount(const WithdrawalInfoModel &model, const QString &verfyCode,
                                                   bool isUpdate)
    {
        return make(Case::addOrUpdateWithdrawalAccount,
                    {{"model", value(model)}, {"verfyCode", value(verfyCode)}, {"isUpdate", value(isUpdate)}});
    }
    static ORVNetwork withdrawalPageInfo(const QString &channelId)
    {
        return make(Case::withdrawalPageInfo, {{"channelId", value(channelId)}});
    }
    static ORVNetwork withdrawal(const QString &money, const QString &channelId)
    {
        return make(Case::withdrawal, {{"money", value(money)}, {"channelId", value(channelId)}});
    }
    static ORVNetwork calculateWithdrawalOrder(const QString &money, const QString &channelId)
    {
        return make(Case::calculateWithdrawalOrder, {{"money", value(money)}, {"channelId", value(channelId)}});
    }
    static ORVNetwork withdrawalRecordList(qint64 pageNo)
    {
        return make(Case::withdrawalRecordList, {{"pageNo", value(pageNo)}});
    }
    static ORVNetwork withdrawalRecordDetail(const QString &withdrawalNo)
    {
        return make(Case::withdrawalRecordDetail, {{"withdrawalNo", value(withdrawalNo)}});
    }
    static ORVNetwork addZotaWithdrawalBankCard(const QString &bankId, const QString &bankAccountNumber,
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
    static ORVNetwork updateZotaWithdrawalBankCard(const QString &bankId, const QString &bankAccountNumber,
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
    static ORVNetwork zotaBankList(const QString &channel, CommonCapitalOperationType operationType)
    {
        return make(Case::zotaBankList, {{"channel", value(channel)}, {"operationType", value(operationType)}});
    }
    static ORVNetwork cancelWithdraw(const QString &withdrawNo)
    {
        return make(Case::cancelWithdraw, {{"withdrawNo", value(withdrawNo)}});
    }
    static ORVNetwork feeInfo(const QString &type, const QString &channelId)
    {
        return make(Case::feeInfo, {{"type", value(type)}, {"channelId", value(channelId)}});
    }
    static ORVNetwork subChannelList(const QString &channelId)
    {
        return make(Case::subChannelList, {{"channelId", value(channelId)}});
    }
    static ORVNetwork h5PayAddress(const QString &channelId, const QString &amount)
    {
        return make(Case::h5PayAddress, {{"channelId", value(channelId)}, {"amount", value(amount)}});
    }
    static ORVNetwork channelRate(const QString &channelId)
    {
        return make(Case::channelRate, {{"channelId", value(channelId)}});
    }
    static ORVNetwork addRemit(const QString &channelId, const QString &orderRecharge)
    {
        return make(Case::addRemit, {{"channelId", value(channelId)}, {"orderRecharge", value(orderRecharge)}});
    }
    static ORVNetwork cancelRemit(const QString &transferId)
    {
        return make(Case::cancelRemit, {{"transferId", value(transferId)}});
    }
    static ORVNetwork transferDetail(const QString &transferId)
    {
        return make(Case::transferDetail, {{"transferId", value(transferId)}});
    }
    static ORVNetwork submitRemit(const QString &actualMoney, const QString &cardNo, const QString &name,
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
    static ORVNetwork remitList(qint64 pageNo) { return make(Case::remitList, {{"pageNo", value(pageNo)}}); }
    static ORVNetwork orderDetail(const QString &orderNo)
    {
        return make(Case::orderDetail, {{"orderNo", value(orderNo)}});
    }
    static ORVNetwork orderList(qint64 pageNo) { return make(Case::orderList, {{"pageNo", value(pageNo)}}); }
    static ORVNetwork addUSDT(const QString &channelId, const QString &orderRecharge)
    {
        return make(Case::addUSDT, {{"channelId", value(channelId)}, {"orderRecharge", value(orderRecharge)}});
    }
    static ORVNetwork cancelUSDT(const QString &transferId)
    {
        return make(Case::cancelUSDT, {{"transferId", value(transferId)}});
    }
    static ORVNetwork USDTDetail(const QString &transferId)
    {
        return make(Case::USDTDetail, {{"transferId", value(transferId)}});
    }
    static ORVNetwork USDTInfo(const QString &amount, const QString &from, const QString &txID,
                               const QString &remittanceNo, const QString &pictureVoucher)
    {
        return make(Case::USDTInfo, {{"amount", value(amount)},
                                     {"from", value(from)},
                                     {"txID", value(txID)},
                                     {"remittanceNo", value(remittanceNo)},
                                     {"pictureVoucher", value(pictureVoucher)}});
    }
    static ORVNetwork USDTList(qint64 pageNo) { return make(Case::USDTList, {{"pageNo", value(pageNo)}}); }
    static ORVNetwork USDTDetailWithOrderNo(const QString &orderNo)
    {
        return make(Case::USDTDetailWithOrderNo, {{"orderNo", value(orderNo)}});
    }
    static ORVNetwork login(const QString &mobile, const QString &email, const QString &pwd)
    {
        return make(Case::login, {{"mobile", value(mobile)}, {"email", value(email)}, {"pwd", value(pwd)}});
    }
    static ORVNetwork register_(const QString &mobile, const QString &email, const QString &pwd,
                                const QString &verifyCode, const std::optional<QString> &invitationCode)
    {
        return make(Case::register_, {{"mobile", value(mobile)},
                                      {"email", value(email)},
                                      {"pwd", value(pwd)},
                                      {"verifyCode", value(verifyCode)},
                                      {"invitationCode", value(invitationCode)}});
    }
    static ORVNetwork updateUserInfo(const std::optional<QString> &local, const std::optional<QString> &nickname,
                                     const std::optional<QString> &profilePhoto)
    {
        return make(Case::updateUserInfo,
                    {{"local", value(local)}, {"nickname", value(nickname)}, {"profilePhoto", value(profilePhoto)}});
    }
    static ORVNetwork modifyPwd(const QString &origin, const QString &new_)
    {
        return make(Case::modifyPwd, {{"origin", value(origin)}, {"new", value(new_)}});
    }
    static ORVNetwork resetPwd(const QString &mobile, const QString &email, const QString &pwd,
                               const QString &verifyCode)
    {
        return make(Case::resetPwd, {{"mobile", value(mobile)},
                                     {"email", value(email)},
                                     {"pwd", value(pwd)},
                                     {"verifyCode", value(verifyCode)}});
    }
    static ORVNetwork sendCode(const QString &dest, CommonVerifyCodeType type)
    {
        return make(Case::sendCode, {{"dest", value(dest)}, {"type", value(type)}});
    }
    static ORVNetwork checkCode(const QString &dest, CommonVerifyCodeType type, const QString &code)
    {
        return make(Case::checkCode, {{"dest", value(dest)}, {"type", value(type)}, {"code", value(code)}});
    }
    static ORVNetwork updateEmail(const QString &email, const QString &newEmailCode, const QString &oldEmailCode,
                                  const QString &mobileCode)
    {
        return make(Case::updateEmail, {{"email", value(email)},
                                        {"newEmailCode", value(newEmailCode)},
                                        {"oldEmailCode", value(oldEmailCode)},
                                        {"mobileCode", value(mobileCode)}});
    }
    static ORVNetwork updateMobile(const QString &mobile, const QString &newMobileCode, const QString &oldMobileCode,
                                   const QString &emailCode)
    {
        return make(Case::updateMobile, {{"mobile", value(mobile)},
                                         {"newMobileCode", value(newMobileCode)},
                                         {"oldMobileCode", value(oldMobileCode)},
                                         {"emailCode", value(emailCode)}});
    }
    static ORVNetwork updateIdentifier(const std::optional<QString> &name, const std::optional<QString> &birthday,
                                       const std::optional<QString> &documentNo,
                                       const std::optional<QString> &documentType, const std::optional<QString> &region,
                                       const std::optional<QString> &photos)
    {
        return make(Case::updateIdentifier, {{"name", value(name)},
                                             {"birthday", value(birthday)},
                                             {"documentNo", value(documentNo)},
                                             {"documentType", value(documentType)},
                                             {"region", value(region)},
                                             {"photos", value(photos)}});
    }
    static ORVNetwork destruction(const QString &serverType, const QString &code, const QString &documentType,
                                  const QString &idNo, const QString &img, const QString &name)
    {
        return make(Case::destruction, {{"serverType", value(serverType)},
                                        {"code", value(code)},
                                        {"documentType", value(documentType)},
                                        {"idNo", value(idNo)},
                                        {"img", value(img)},
                                        {"name", value(name)}});
    }
    static ORVNetwork messageList(const QString &type, qint64 pageNo)
    {
        return make(Case::messageList, {{"type", value(type)}, {"pageNo", value(pageNo)}});
    }
    static ORVNetwork noticeList(qint64 pageNo) { return make(Case::noticeList, {{"pageNo", value(pageNo)}}); }
    static ORVNetwork updateRegion(const QString &region)
    {
        return make(Case::updateRegion, {{"region", value(region)}});
    }
    static ORVNetwork geniusRanking(CommonRankingType type)
    {
        return make(Case::geniusRanking, {{"type", value(type)}});
    }
    static ORVNetwork geniusInfo(const QString &geniusId, std::optional<CommonRankingType> type)
    {
        return make(Case::geniusInfo, {{"geniusId", value(geniusId)}, {"type", value(type)}});
    }
    static ORVNetwork followList(const QString &category, const QString &orderCondition, qint64 pageNo)
    {
        return make(
            Case::followList,
            {{"category", value(category)}, {"orderCondition", value(orderCondition)}, {"pageNo", value(pageNo)}});
    }
    static ORVNetwork followListWithSymbol(const QString &code, qint64 pageNo)
    {
        return make(Case::followListWithSymbol, {{"code", value(code)}, {"pageNo", value(pageNo)}});
    }
    static ORVNetwork focusList(qint64 pageNo) { return make(Case::focusList, {{"pageNo", value(pageNo)}}); }
    static ORVNetwork focus(bool status, const QString &masterUserId)
    {
        return make(Case::focus, {{"status", value(status)}, {"masterUserId", value(masterUserId)}});
    }
    static ORVNetwork geniusOrderList(CommonGeniusOrderListType type, const QString &geniusId, qint64 pageNo)
    {
        return make(Case::geniusOrderList,
                    {{"type", value(type)}, {"geniusId", value(geniusId)}, {"pageNo", value(pageNo)}});
    }
    static ORVNetwork geniusPushOrder(const QString &orderId)
    {
        return make(Case::geniusPushOrder, {{"orderId", value(orderId)}});
    }
    static ORVNetwork geniusOrderDetail(const QString &orderId)
    {
        return make(Case::geniusOrderDetail, {{"orderId", value(orderId)}});
    }
    static ORVNetwork geniusMyOrderList(bool isPublish, qint64 pageNo)
    {
        return make(Case::geniusMyOrderList, {{"isPublish", value(isPublish)}, {"pageNo", value(pageNo)}});
    }
    static ORVNetwork beGeniusHistory(CommonRankingType type, qint64 pageNo)
    {
        return make(Case::beGeniusHistory, {{"type", value(type)}, {"pageNo", value(pageNo)}});
    }
    static ORVNetwork geniusBonus(const QString &volume)
    {
        return make(Case::geniusBonus, {{"volume", value(volume)}});
    }
    static ORVNetwork profitRankingList(qint64 daysAgo, qint64 pageNum, qint64 pageSize)
    {
        return make(Case::profitRankingList,
                    {{"daysAgo", value(daysAgo)}, {"pageNum", value(pageNum)}, {"pageSize", value(pageSize)}});
    }
    static ORVNetwork addPageViews(qint64 recordId)
    {
        return make(Case::addPageViews, {{"recordId", value(recordId)}});
    }
    static ORVNetwork orderColumn(qint64 columnId, bool flag)
    {
        return make(Case::orderColumn, {{"columnId", value(columnId)}, {"flag", value(flag)}});
    }
    static ORVNetwork playbackList(qint64 pageNo, const QString &columnId)
    {
        return make(Case::playbackList, {{"pageNo", value(pageNo)}, {"columnId", value(columnId)}});
    }
    static ORVNetwork recordDetail(qint64 recordId)
    {
        return make(Case::recordDetail, {{"recordId", value(recordId)}});
    }
    static ORVNetwork lastIMList(const QString &roomId, const QString &length, const QString &msgId)
    {
        return make(Case::lastIMList, {{"roomId", value(roomId)}, {"length", value(length)}, {"msgId", value(msgId)}});
    }
    static ORVNetwork houseMasterIMList(const QString &roomId, const QString &length, const QString &msgId)
    {
        return make(Case::houseMasterIMList,
                    {{"roomId", value(roomId)}, {"length", value(length)}, {"msgId", value(msgId)}});
    }
    static ORVNetwork sendMsg(const QString &roomId, const QString &content)
    {
        return make(Case::sendMsg, {{"roomId", value(roomId)}, {"content", value(content)}});
    }
    static ORVNetwork bonusInfo(bool latest) { return make(Case::bonusInfo, {{"latest", value(latest)}}); }
    static ORVNetwork couponsList(CommonCounponsType type, qint64 pageNo)
    {
        return make(Case::couponsList, {{"type", value(type)}, {"pageNo", value(pageNo)}});
    }
    static ORVNetwork getCoupon(const QString &id) { return make(Case::getCoupon, {{"id", value(id)}}); }
    static ORVNetwork firstRechargeDeposit(const QString &channelId, const QString &rewardId)
    {
        return make(Case::firstRechargeDeposit, {{"channelId", value(channelId)}, {"rewardId", value(rewardId)}});
    }
    static ORVNetwork firstRechargeCalc(const QString &money, double surplusExpireTime)
    {
        return make(Case::firstRechargeCalc,
                    {{"money", value(money)}, {"surplusExpireTime", value(surplusExpireTime)}});
    }
    static ORVNetwork couponList(const QString &symbolType)
    {
        return make(Case::couponList, {{"symbolType", value(symbolType)}});
    }
    static ORVNetwork couponListBy(const QString &symbolCode)
    {
        return make(Case::couponListBy, {{"symbolCode", value(symbolCode)}});
    }
    static ORVNetwork exchangeCoupon(const QString &couponId)
    {
        return make(Case::exchangeCoupon, {{"couponId", value(couponId)}});
    }
    static ORVNetwork userCouponList(qint64 pageNo, qint64 pageSize, const QString &status)
    {
        return make(Case::userCouponList,
                    {{"pageNo", value(pageNo)}, {"pageSize", value(pageSize)}, {"status", value(status)}});
    }
    static ORVNetwork integralRecord(qint64 pageNo, CommonIntegralDirection direction)
    {
        return make(Case::integralRecord, {{"pageNo", value(pageNo)}, {"direction", value(direction)}});
    }
    static ORVNetwork mission(CommonTaskType type) { return make(Case::mission, {{"type", value(type)}}); }
    static ORVNetwork missionGet(const QString &id) { return make(Case::missionGet, {{"id", value(id)}}); }
    static ORVNetwork boxProgress(CommonTaskBoxType type) { return make(Case::boxProgress, {{"type", value(type)}}); }
    static ORVNetwork boxOpen(CommonTaskBoxType type) { return make(Case::boxOpen, {{"type", value(type)}}); }
    static ORVNetwork bindInviter(const QString &code) { return make(Case::bindInviter, {{"code", value(code)}}); }
    static ORVNetwork inviteHistory(qint64 pageNo) { return make(Case::inviteHistory, {{"pageNo", value(pageNo)}}); }
    static ORVNetwork monthInvitees(const QString &sortType, const QString &yearMonth, qint64 pageNo)
    {
        return make(Case::monthInvitees,
                    {{"sortType", value(sortType)}, {"yearMonth", value(yearMonth)}, {"pageNo", value(pageNo)}});
    }
    static ORVNetwork invitees(const QString &inviteProgressType, qint64 pageNo)
    {
        return make(Case::invitees, {{"inviteProgressType", value(inviteProgressType)}, {"pageNo", value(pageNo)}});
    }
    static ORVNetwork remind(const QString &inviteesId, const QString &inviteesRemindType)
    {
        return make(Case::remind,
                    {{"inviteesId", value(inviteesId)}, {"inviteesRemindType", value(inviteesRemindType)}});
    }
    static ORVNetwork getInviteRedpackage(const QString &inviteesId, const QString &redpackageId)
    {
        return make(Case::getInviteRedpackage,
                    {{"inviteesId", value(inviteesId)}, {"redpackageId", value(redpackageId)}});
    }
    static ORVNetwork inviteRewardFlow(const QString &yearMonth)
    {
        return make(Case::inviteRewardFlow, {{"yearMonth", value(yearMonth)}});
    }
    static ORVNetwork cashBackExchangeRecords(qint64 pageNo)
    {
        return make(Case::cashBackExchangeRecords, {{"pageNo", value(pageNo)}});
    }
    static ORVNetwork cashBackRecords(qint64 pageNo)
    {
        return make(Case::cashBackRecords, {{"pageNo", value(pageNo)}});
    }
    static ORVNetwork cashBackFriendHelpDetail(qint64 pageNo)
    {
        return make(Case::cashBackFriendHelpDetail, {{"pageNo", value(pageNo)}});
    }

#define ORV_PLAIN_FACTORY(name)                                                                                        \
    static ORVNetwork name()                                                                                           \
    {                                                                                                                  \
        return ORVNetwork(Case::name, {});                                                                             \
    }
    ORV_PLAIN_OPERATIONS(ORV_PLAIN_FACTORY)
#undef ORV_PLAIN_FACTORY

    Case operation() const
    {
        return m_case;
    }
    QString name() const;
    QString path() const;
    Method method() const;
    // The account rule's case test: false for updateWatchList, isAccount for leverageList, else true.
    bool needsAccountId() const;

    // The case's entries and the account rule, before encryption.
    QVariantMap plainParameters() const;
    // What goes on the wire: the plain map for GET, {"data", "stamp"} for PUT and POST; nothing when the
    // encryption fails, so the request is never sent without its parameters.
    std::optional<QVariantMap> parameters() const;

    // The URL of the request: the API base joined with the path, plus the form-encoded query for GET and the
    // "uploadType" of an upload. Invalid when the configured base is not an absolute URL.
    QUrl url(const QVariantMap &wireParameters = {}) const;
    // "GeneralParam" (omitted when it cannot be written) and "Authorization" ("Bearer <token>" or empty).
    QList<QPair<QByteArray, QByteArray>> headers() const;

    bool isUpload() const
    {
        return m_case == Case::upload;
    }
    QByteArray uploadImage() const;
    CommonImageUploadType uploadType() const;
    ProgressBlock uploadProgress() const;

    // The key=value text that is encrypted: the map's order, nothing escaped except "&" (as "%26"), so a value
    // holding "&" cannot split into two parameters.
    static QString queryString(const QVariantMap &map);
    // {"data": Base64 cipher text, "stamp": milliseconds since 1970}, or the empty map when the cipher fails.
    static QVariantMap encryptParams(const QString &text);
    // Absent adds nothing, an empty text adds nothing, any other value is added unchanged.
    static void addOptionalParameter(const QString &key, const QVariant &value, QVariantMap &map);
    // Form-URL encoding: keys ascending, all but letters, digits and -._~/? percent-escaped, Booleans as 1/0.
    static QByteArray formEncode(const QVariantMap &map);

    template <typename T>
    static void handleResponse(const TransportResult &result, const ORVNetwork &target, bool logResult,
                               const ResponseHandler<T> &handler);

    static int operationCount();
    static ORVNetwork::Method methodOf(Case operation);

    // The associated values by label (tests and logs).
    const QVariantMap &values() const
    {
        return m_values;
    }

private:
    ORVNetwork(Case operation, QVariantMap values)
        : m_case(operation)
        , m_values(std::move(values))
    {}
    static ORVNetwork make(Case operation, QVariantMap values)
    {
        return ORVNetwork(operation, std::move(values));
    }

    template <typename T> static QVariant value(const T &v)
    {
        return QVariant::fromValue(v);
    }
    template <typename T> static QVariant value(const std::optional<T> &v)
    {
        return v ? QVariant::fromValue(*v) : QVariant();
    }

    Case m_case;
    QVariantMap m_values;
};

#include "network/ResponseRouter.h"

// The one completion of every request: the caller's handler runs exactly once with (data, code, msg).
// T = CommonResponse means no mapping: the handler gets the envelope.
template <typename T>
void ORVNetwork::handleResponse(const TransportResult &result, const ORVNetwork &target, bool logResult,
                                const ResponseHandler<T> &handler)
{
    constexpr bool mapsModel = !std::is_same_v<T, CommonResponse>;
    const ResponseRoute route = ResponseRoute::route(result, target, logResult, mapsModel);
    ResponseData<T> out;
    qint64 code = route.code;
    QString msg = route.msg;
    using Kind = typename ResponseData<T>::Kind;
    using Outcome = ResponseRoute::Outcome;
    switch (route.outcome) {
    case Outcome::TransportError:
    case Outcome::SessionInvalid:
        break;
    case Outcome::Raw:
        out.kind = Kind::Raw;
        out.raw = route.raw;
        msg.clear();
        break;
    case Outcome::Envelope:
        out.kind = Kind::Envelope;
        out.envelope = route.envelope;
        break;
    case Outcome::ServerError:
        out.kind = Kind::Data;
        out.data = route.envelope.data;
        break;
    case Outcome::MapObject:
    case Outcome::MapList:
        if constexpr (mapsModel) {
            if (route.outcome == Outcome::MapObject) {
                if (auto model = JsonModel::fromJson<T>(route.object)) {
                    out.kind = Kind::Model;
                    out.model = std::move(*model);
                    break;
                }
            } else if (auto list = JsonModel::listFromJson<T>(route.array)) {
                out.kind = Kind::List;
                out.list = std::move(*list);
                break;
            }
        }
        // Undecodable data still completes the request, as an error the caller can tell apart.
        code = DecodeFailedCode;
        msg = ResponseRoute::reportDecodeFailure(target);
        break;
    }
    if (handler)
        handler(out, code, msg);
}
