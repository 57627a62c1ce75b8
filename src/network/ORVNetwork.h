/*
 * Describes one API request as a value: a case that names the server operation plus a map of its
 * associated values. A static factory creates it; parameters() then gives the wire map, url()
 * takes that map, and headers() adds the session and device facts. When the reply is in,
 * handleResponse() lets ResponseRoute classify it, maps the data to the caller's type through
 * JsonModel and runs the handler. The class has no setters, so a changed request is a new object,
 * while settings and session are read anew at each call.
 */
#pragma once

#include "network/CommonResponse.h"
#include "network/ResponseTypes.h"
#include "network/model/CommonTypes.h"
#include "network/model/TranscationSubmitModel.h"
#include "network/model/VouchersInfoModel.h"
#include "network/model/WithdrawalInfoModel.h"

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
// clang-format off
#define ORV_PLAIN_OPERATIONS(X) \
    X(regionCode) X(serviceSupport) X(versionUpdate) X(startApp) X(assembleInfo) X(regionCodeList) X(marketCategory) \
    X(allCategorySymbolList) X(watchList) X(revenuRanking) X(newsCategories) X(voucherSymbolList) X(mtAccountList) \
    X(mtAccountOpenInfo) X(positionList) X(pendingList) X(openStatus) X(statistic) X(indexVouchers) X(bankList) \
    X(withdrawalAccountInfo) X(zotaWithdrawalBankCard) X(checkZotaAccount) X(zotaCardAccountType) \
    X(epayCardAccountType) X(withdrawChannel) X(riskAmount) X(channelList) X(tutorial) X(refreshToken) X(userInfo) \
    X(identyRegionList) X(isVip) X(destroyStatus) X(docuementType) X(messageTypeList) X(unreadMessage) \
    X(noticeUnread) X(kyc) X(noticeIndex) X(userRegion) X(avaiableRegionList) X(geniusInfoMine) X(geniusEject) \
    X(geniusAlternativeProgress) X(profitRankingPopup) X(profitRankingInfo) X(columnList) X(livingList) X(isHoster) \
    X(completeTest) X(couponsCanReceive) X(transferInfo) X(firstRechargeInfo) X(depositActivity) X(hotCouponList) \
    X(newUserCoupon) X(integral) X(missionCategory) X(signIn) X(signInProgress) X(signRecord) X(inviteBindInfo) \
    X(inviteRedpackage) X(inviterData) X(inviteBroadcast) X(monthInviterData) X(receiveCash) X(cashBackInfo) \
    X(cashBackExchange) X(cashBackRecommandTask)
// clang-format on

// The API target: one value per server operation with its associated values. The catalogue (path, method and
// parameters of every case) is one table in ORVNetworkCatalogue.cpp; the request road (encoding, encryption,
// headers) is in ORVNetwork.cpp.
class ORVNetwork
{
public:
    // GET sends the plain map in the query, written by formEncode(). POST and PUT take the other
    // branch of parameters(): the map becomes one text, which is encrypted and travels as "data"
    // and "stamp".
    enum class Method { GET, POST, PUT };
    // Each name in ORV_PLAIN_OPERATIONS must exist here in the same spelling, because the factory
    // macro writes Case::name; a mismatch does not compile. The reverse is not checked: an
    // enumerator without a factory compiles, and as the constructor is private, code outside the
    // class cannot build that request.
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
        // The one case that isUpload() accepts; uploadImage(), uploadType() and uploadProgress()
        // are meant for it.
        upload,
        feed,
        updateSymbolSwitch,
        symbolSwitch,
        // From here to regionCodeList the operations carry no associated values, and their
        // factories come from ORV_PLAIN_OPERATIONS. More such runs follow, for example from
        // marketCategory and from bankList.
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
        // The case alone does not settle the account rule here: needsAccountId() depends on the
        // isAccount value given to the factory.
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
        // The trailing underscore is needed because register is a reserved word in C++.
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
        // From here to the end the operations again carry no associated values.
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
    // Set by handleResponse() when the data does not map to T. msg is empty then, so the code is
    // what tells this apart from a server error.
    static constexpr qint64 DecodeFailedCode = -1003;
    // A reply larger than the "network/maxReplyBytes" setting is not read.
    static constexpr qint64 ReplyTooLargeCode = -1004;

    // Operations with associated values, in catalogue order. upload takes the picture already encoded as JPEG
    // at its compression (this library has no image codec); an empty picture fails the request locally.
    static ORVNetwork commonSwitch(CommonSwitchType type);
    // Takes all types as one text, whereas commonSwitch() takes a single enum value.
    static ORVNetwork commonSwitchs(const QString &types);
    static ORVNetwork updateCommonSwitch(CommonSwitchType type, CommonSwitchStatus status);
    static ORVNetwork profitPostList(qint64 pageNo);
    static ORVNetwork updateFCMToken(const QString &token);
    static ORVNetwork banner(CommonBannerType type);
    static ORVNetwork menu(const QString &type);
    // The two roads treat lists differently: formEncode() writes one "key[]" pair per element,
    // while queryString() has no branch for lists and relies on QVariant::toString(). A list meant
    // for an encrypted request therefore has to be joined to a text before it enters the map.
    static ORVNetwork frontConfig(const QStringList &keys);
    static ORVNetwork frontConfigText(const QStringList &keys);
    // The accessors read this target's values under the labels "image", "type" and
    // "progressBlock", so the factory must store them under exactly these. A wrong label does not
    // fail to compile; the accessor just returns an empty or default value.
    static ORVNetwork upload(const QByteArray &image, CommonImageUploadType type, double compression,
                             ProgressBlock progressBlock);
    // Takes a ready map, so the keys are the caller's. QVariantMap keeps them ascending whatever
    // the order of insertion.
    static ORVNetwork feed(const QVariantMap &params);
    static ORVNetwork updateSymbolSwitch(const QString &symbolCode, const QString &type, CommonSwitchStatus status);
    static ORVNetwork symbolSwitch(const QString &symbolCode, const QString &types);
    static ORVNetwork marketSymbolDetail(const QString &symbolCode);
    static ORVNetwork marketSymbolNewDetail(const QString &symbolCode);
    // An absent symbolCode can be told from an empty one here, but addOptionalParameter() drops
    // both.
    static ORVNetwork symbolList(const QString &categoryCode, const std::optional<QString> &symbolCode);
    static ORVNetwork symbolInfo(const QString &symbolCode);
    static ORVNetwork symbolsPrice(const QString &symbolsString);
    static ORVNetwork updateWatchList(const QString &watchList);
    // cursor is a double, and a whole double is written differently on the two roads: 1700000000.0
    // is "1700000000" in a form-encoded query and "1700000000.0" in the encrypted text.
    static ORVNetwork kLine(const QString &symbolCode, CommonKLineType type, double cursor);
    static ORVNetwork kLineForCurrentDay(const QString &symbolCode, CommonKLineType type, double cursor);
    static ORVNetwork analyzeList(const QString &categoryCode, qint64 pageNo);
    static ORVNetwork analyzeListBy(const QString &symbolCode, qint64 pageNo);
    // A bool also depends on the road: "1" or "0" when form-encoded, "true" or "false" in the
    // encrypted text.
    static ORVNetwork socialSupport(qint64 supportId, bool supportFlag, CommonSocialType type);
    static ORVNetwork newsList(const QString &category, qint64 pageNo);
    // The three enum types differ, so swapping them does not compile if they are scoped enums, but
    // price and symbolCode are both texts and can be swapped unnoticed. A price held as text is
    // written digit for digit, without rounding through a double.
    static ORVNetwork addWarning(QuotationWarningRemindType remindType, QuotationWarningCompareType compareType,
                                 QuotationWarningDirectionType directionType, const QString &price,
                                 const QString &symbolCode);
    static ORVNetwork allWarnings(const QString &categoryCode);
    static ORVNetwork deleteWarnings(const QStringList &ids);
    static ORVNetwork warningDetail(const QString &id);
    static ORVNetwork warningList(const QString &symbolCode);
    // Begins with the five arguments of addWarning() in the same order, then adds the warning's id
    // and its switch.
    static ORVNetwork changeWarning(QuotationWarningRemindType remindType, QuotationWarningCompareType compareType,
                                    QuotationWarningDirectionType directionType, const QString &price,
                                    const QString &symbolCode, const QString &id, bool switchFlag);
    static ORVNetwork updateWarningSwitch(const QString &id, bool switchFlag);
    static ORVNetwork leverageList(bool isAccount);
    static ORVNetwork updateLeverage(const QString &leverage);
    static ORVNetwork preLeverage(const QString &leverage);
    static ORVNetwork pageInfo(const QString &region);
    static ORVNetwork mtSymbolInfo(const QString &symbolCode);
    // openOrder(), addPendingOrder() and openVoucherOrder() share TranscationSubmitModel, so a
    // change to that model concerns all three.
    static ORVNetwork openOrder(const TranscationSubmitModel &submitModel, const QString &copyId);
    // Three texts in a row: a call with volume and price exchanged compiles.
    static ORVNetwork closeOrder(const QString &orderId, const QString &volume, const QString &price);
    static ORVNetwork updateOrder(const QString &orderId, const QString &sl, const QString &tp);
    static ORVNetwork addPendingOrder(const TranscationSubmitModel &submitModel);
    static ORVNetwork cancelPending(const QString &orderId);
    // pendingPrice stands before sl and tp, so the arguments of updateOrder() cannot simply be
    // extended at the end.
    static ORVNetwork updatePending(const QString &orderId, const QString &pendingPrice, const QString &sl,
                                    const QString &tp);
    static ORVNetwork mtAccountCapital(const QString &accountId);
    static ORVNetwork mtAccountPwdByEmail(const QString &accountId);
    static ORVNetwork mtAccountPwdByPhone(const QString &accountId);
    // The old password comes before the new one; both are plain texts, so the compiler does not
    // notice a swap.
    static ORVNetwork changeMTAccountPwd(const QString &accountId, const QString &oldPwd, const QString &newPwd);
    static ORVNetwork sendDownloadLinkToEmail(const QString &accountId);
    static ORVNetwork positionDetail(const QString &detailId);
    static ORVNetwork voucherPositionDetail(const QString &voucherOrderNo);
    // page stands between from and to, unlike in capitalList(), where it comes last. Numbers
    // convert implicitly, so a call in the wrong order compiles and sends the page as a time
    // bound.
    static ORVNetwork closePositionList(double from, qint64 page, double to);
    // Two arguments of the same type: the page number first, then the page size.
    static ORVNetwork voucherClosePositionList(qint64 page, qint64 pageSize);
    static ORVNetwork closePositionDetail(const QString &detailId);
    static ORVNetwork voucherClosePositionDetail(const QString &voucherOrderNo);
    // Here the order is from, to, page; closePositionList() has the page in the middle.
    static ORVNetwork capitalList(double from, double to, qint64 page);
    static ORVNetwork voucherInfo(const QString &symbolCode);
    static ORVNetwork openVoucherOrder(const TranscationSubmitModel &submitModel, const VouchersInfoModel &voucher);
    static ORVNetwork closeVoucherOrder(const QString &voucherOrderNo);
    static ORVNetwork addOrUpdateWithdrawalAccount(const WithdrawalInfoModel &model, const QString &verfyCode,
                                                   bool isUpdate);
    static ORVNetwork withdrawalPageInfo(const QString &channelId);
    // Takes the same two arguments as calculateWithdrawalOrder(), so the two calls look alike and
    // differ in the operation alone.
    static ORVNetwork withdrawal(const QString &money, const QString &channelId);
    static ORVNetwork calculateWithdrawalOrder(const QString &money, const QString &channelId);
    static ORVNetwork withdrawalRecordList(qint64 pageNo);
    static ORVNetwork withdrawalRecordDetail(const QString &withdrawalNo);
    // Seven texts in a row, so the compiler cannot catch a wrong order.
    // updateZotaWithdrawalBankCard() takes the same seven in the same order; keep the two lists
    // alike.
    static ORVNetwork addZotaWithdrawalBankCard(const QString &bankId, const QString &bankAccountNumber,
                                                const QString &verifyCode, const QString &bankAccountType,
                                                const QString &bankBranch, const QString &bankRouteringNumber,
                                                const QString &nameInKatekana);
    static ORVNetwork updateZotaWithdrawalBankCard(const QString &bankId, const QString &bankAccountNumber,
                                                   const QString &verifyCode, const QString &bankAccountType,
                                                   const QString &bankBranch, const QString &bankRouteringNumber,
                                                   const QString &nameInKatekana);
    static ORVNetwork zotaBankList(const QString &channel, CommonCapitalOperationType operationType);
    static ORVNetwork cancelWithdraw(const QString &withdrawNo);
    static ORVNetwork feeInfo(const QString &type, const QString &channelId);
    static ORVNetwork subChannelList(const QString &channelId);
    static ORVNetwork h5PayAddress(const QString &channelId, const QString &amount);
    static ORVNetwork channelRate(const QString &channelId);
    static ORVNetwork addRemit(const QString &channelId, const QString &orderRecharge);
    static ORVNetwork cancelRemit(const QString &transferId);
    static ORVNetwork transferDetail(const QString &transferId);
    // Seven texts again, the amount and the time among them: any formatting is done by the caller,
    // since a text value is not reformatted on its way to the wire.
    static ORVNetwork submitRemit(const QString &actualMoney, const QString &cardNo, const QString &name,
                                  const QString &remittanceNo, const QString &pictureVoucher, const QString &remark,
                                  const QString &time);
    static ORVNetwork remitList(qint64 pageNo);
    static ORVNetwork orderDetail(const QString &orderNo);
    static ORVNetwork orderList(qint64 pageNo);
    static ORVNetwork addUSDT(const QString &channelId, const QString &orderRecharge);
    static ORVNetwork cancelUSDT(const QString &transferId);
    static ORVNetwork USDTDetail(const QString &transferId);
    // from is a text here, unlike the numeric from of capitalList() and closePositionList().
    static ORVNetwork USDTInfo(const QString &amount, const QString &from, const QString &txID,
                               const QString &remittanceNo, const QString &pictureVoucher);
    static ORVNetwork USDTList(qint64 pageNo);
    static ORVNetwork USDTDetailWithOrderNo(const QString &orderNo);
    // Neither mobile nor email is optional, so a caller that has just one of them passes an empty
    // text for the other.
    static ORVNetwork login(const QString &mobile, const QString &email, const QString &pwd);
    // invitationCode is the one argument that may be absent; the others are always passed, if need
    // be as empty texts.
    static ORVNetwork register_(const QString &mobile, const QString &email, const QString &pwd,
                                const QString &verifyCode, const std::optional<QString> &invitationCode);
    // Each field is optional, so a caller can name just what changes. Where a field goes through
    // addOptionalParameter(), an empty text is dropped like an absent one and cannot serve to
    // clear it.
    static ORVNetwork updateUserInfo(const std::optional<QString> &local, const std::optional<QString> &nickname,
                                     const std::optional<QString> &profilePhoto);
    // The underscore in new_ is needed because new is a reserved word.
    static ORVNetwork modifyPwd(const QString &origin, const QString &new_);
    static ORVNetwork resetPwd(const QString &mobile, const QString &email, const QString &pwd,
                               const QString &verifyCode);
    static ORVNetwork sendCode(const QString &dest, CommonVerifyCodeType type);
    static ORVNetwork checkCode(const QString &dest, CommonVerifyCodeType type, const QString &code);
    // The code for the new address comes before the one for the old, and the code of the other
    // channel comes last. updateMobile() mirrors this order.
    static ORVNetwork updateEmail(const QString &email, const QString &newEmailCode, const QString &oldEmailCode,
                                  const QString &mobileCode);
    static ORVNetwork updateMobile(const QString &mobile, const QString &newMobileCode, const QString &oldMobileCode,
                                   const QString &emailCode);
    // Six optionals of one type: the compiler accepts them in any order. documentNo stands before
    // documentType here, while destruction() takes the document type before the number.
    static ORVNetwork updateIdentifier(const std::optional<QString> &name, const std::optional<QString> &birthday,
                                       const std::optional<QString> &documentNo,
                                       const std::optional<QString> &documentType, const std::optional<QString> &region,
                                       const std::optional<QString> &photos);
    static ORVNetwork destruction(const QString &serverType, const QString &code, const QString &documentType,
                                  const QString &idNo, const QString &img, const QString &name);
    static ORVNetwork messageList(const QString &type, qint64 pageNo);
    static ORVNetwork noticeList(qint64 pageNo);
    static ORVNetwork updateRegion(const QString &region);
    static ORVNetwork geniusRanking(CommonRankingType type);
    // type may be absent here, whereas geniusRanking() requires one.
    static ORVNetwork geniusInfo(const QString &geniusId, std::optional<CommonRankingType> type);
    static ORVNetwork followList(const QString &category, const QString &orderCondition, qint64 pageNo);
    static ORVNetwork followListWithSymbol(const QString &code, qint64 pageNo);
    static ORVNetwork focusList(qint64 pageNo);
    // The flag comes first and the id second; orderColumn() has them the other way round.
    static ORVNetwork focus(bool status, const QString &masterUserId);
    static ORVNetwork geniusOrderList(CommonGeniusOrderListType type, const QString &geniusId, qint64 pageNo);
    static ORVNetwork geniusPushOrder(const QString &orderId);
    static ORVNetwork geniusOrderDetail(const QString &orderId);
    static ORVNetwork geniusMyOrderList(bool isPublish, qint64 pageNo);
    static ORVNetwork beGeniusHistory(CommonRankingType type, qint64 pageNo);
    static ORVNetwork geniusBonus(const QString &volume);
    // Three integers of one type, so their order is up to the caller: days back, page number, page
    // size.
    static ORVNetwork profitRankingList(qint64 daysAgo, qint64 pageNum, qint64 pageSize);
    static ORVNetwork addPageViews(qint64 recordId);
    // A swapped call such as orderColumn(true, 5) compiles, because bool and integers convert to
    // each other: it would mean column 1 with the flag set.
    static ORVNetwork orderColumn(qint64 columnId, bool flag);
    // pageNo comes first here, while followList() and messageList() take it last.
    static ORVNetwork playbackList(qint64 pageNo, const QString &columnId);
    static ORVNetwork recordDetail(qint64 recordId);
    // length is a text, not a number, so it is written exactly as the caller gives it.
    static ORVNetwork lastIMList(const QString &roomId, const QString &length, const QString &msgId);
    static ORVNetwork houseMasterIMList(const QString &roomId, const QString &length, const QString &msgId);
    static ORVNetwork sendMsg(const QString &roomId, const QString &content);
    static ORVNetwork bonusInfo(bool latest);
    static ORVNetwork couponsList(CommonCounponsType type, qint64 pageNo);
    static ORVNetwork getCoupon(const QString &id);
    static ORVNetwork firstRechargeDeposit(const QString &channelId, const QString &rewardId);
    // money is a text and surplusExpireTime a double, so of the two only the time is subject to
    // the rules for writing reals.
    static ORVNetwork firstRechargeCalc(const QString &money, double surplusExpireTime);
    static ORVNetwork couponList(const QString &symbolType);
    static ORVNetwork couponListBy(const QString &symbolCode);
    static ORVNetwork exchangeCoupon(const QString &couponId);
    static ORVNetwork userCouponList(qint64 pageNo, qint64 pageSize, const QString &status);
    // pageNo leads and the enum follows, the reverse of couponsList().
    static ORVNetwork integralRecord(qint64 pageNo, CommonIntegralDirection direction);
    static ORVNetwork mission(CommonTaskType type);
    static ORVNetwork missionGet(const QString &id);
    static ORVNetwork boxProgress(CommonTaskBoxType type);
    static ORVNetwork boxOpen(CommonTaskBoxType type);
    static ORVNetwork bindInviter(const QString &code);
    static ORVNetwork inviteHistory(qint64 pageNo);
    static ORVNetwork monthInvitees(const QString &sortType, const QString &yearMonth, qint64 pageNo);
    static ORVNetwork invitees(const QString &inviteProgressType, qint64 pageNo);
    static ORVNetwork remind(const QString &inviteesId, const QString &inviteesRemindType);
    static ORVNetwork getInviteRedpackage(const QString &inviteesId, const QString &redpackageId);
    static ORVNetwork inviteRewardFlow(const QString &yearMonth);
    static ORVNetwork cashBackExchangeRecords(qint64 pageNo);
    static ORVNetwork cashBackRecords(qint64 pageNo);
    static ORVNetwork cashBackFriendHelpDetail(qint64 pageNo);

// Turns one listed name into a static factory with an empty value map: X(kyc) becomes static
// ORVNetwork kyc(), which returns Case::kyc. It has to be expanded inside the class, because it
// declares members and uses the private constructor.
#define ORV_PLAIN_FACTORY(name)                                                                                        \
    static ORVNetwork name()                                                                                           \
    {                                                                                                                  \
        return ORVNetwork(Case::name, {});                                                                             \
    }
    // Creates the factories of all listed operations. A new operation without values needs its
    // name in the list and in Case, besides its catalogue entry. The factory macro is undefined
    // afterwards, while the list stays defined and can be expanded again with another macro.
    ORV_PLAIN_OPERATIONS(ORV_PLAIN_FACTORY)
#undef ORV_PLAIN_FACTORY

    Case operation() const
    {
        return m_case;
    }
    QString name() const;
    // May come with or without a leading slash, since url() adds a missing one.
    QString path() const;
    // parameters() and url() both branch on this value, so changing an operation's method also
    // changes whether its parameters are encrypted and where they travel.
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

    // url() asks this before it looks at the method, so an upload gets its "uploadType" query
    // under any method and its wire map stays out of the URL.
    bool isUpload() const
    {
        return m_case == Case::upload;
    }
    // Ask isUpload() first: a target without an "image" entry gives an empty array, which looks
    // the same as an upload with an empty picture.
    QByteArray uploadImage() const;
    // Reads the label "type", a name that other operations may use for values of their own, so the
    // result has a meaning for uploads alone.
    CommonImageUploadType uploadType() const;
    // Can be an empty function, when the caller gave none or the target is no upload. Test it
    // before the call, because calling an empty std::function throws std::bad_function_call.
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

    // T is CommonResponse or a model with jsonFields(); another type does not compile, as
    // fromJson() and listFromJson() require a Mappable type. For a list reply T is the type of one
    // element.
    template <typename T>
    static void handleResponse(const TransportResult &result, const ORVNetwork &target, bool logResult,
                               const ResponseHandler<T> &handler);

    static int operationCount();
    // The method follows from the case alone, so it can be asked without building a target and its
    // values.
    static ORVNetwork::Method methodOf(Case operation);

    // The associated values by label (tests and logs).
    const QVariantMap &values() const
    {
        // Refers to the target's own map, so the reference must not outlive the target.
        return m_values;
    }

private:
    // Private, so that targets come from the factories. It does not check that the labels in
    // values fit the operation; that is left to each factory.
    ORVNetwork(Case operation, QVariantMap values)
        : m_case(operation)
        , m_values(std::move(values))
    {}
    static ORVNetwork make(Case operation, QVariantMap values)
    {
        return ORVNetwork(operation, std::move(values));
    }

    // Keeps the C++ type inside the QVariant, and that type later selects the text: a qint64 5 is
    // written "5", a double 5.0 becomes "5.0" in the encrypted text. An enum stored this way
    // counts as neither an integer nor a real there.
    template <typename T> static QVariant value(const T &v)
    {
        return QVariant::fromValue(v);
    }
    // Chosen over the general template for optionals, so the map holds the inner value and not the
    // optional itself. No value becomes an invalid QVariant, which addOptionalParameter() skips.
    template <typename T> static QVariant value(const std::optional<T> &v)
    {
        return v ? QVariant::fromValue(*v) : QVariant();
    }

    // Set by the constructor and not changed by the functions here. Together with m_values it
    // identifies the request.
    Case m_case;
    // Holds the factory's arguments by label, before the account rule and any encryption. These
    // are not necessarily the parameters sent; plainParameters() gives those.
    QVariantMap m_values;
};

#include "network/ResponseRouter.h"

// The one completion of every request: the caller's handler runs exactly once with (data, code, msg).
// T = CommonResponse means no mapping: the handler gets the envelope.
template <typename T>
void ORVNetwork::handleResponse(const TransportResult &result, const ORVNetwork &target, bool logResult,
                                const ResponseHandler<T> &handler)
{
    // Known at compile time, so that the mapping code below can be left out for CommonResponse. It
    // also goes to the router, which chooses the outcome.
    constexpr bool mapsModel = !std::is_same_v<T, CommonResponse>;
    const ResponseRoute route = ResponseRoute::route(result, target, logResult, mapsModel);
    // Keeps its default state for the outcomes that carry no data; the handler then has only code
    // and msg to go by.
    ResponseData<T> out;
    qint64 code = route.code;
    QString msg = route.msg;
    using Kind = typename ResponseData<T>::Kind;
    using Outcome = ResponseRoute::Outcome;
    switch (route.outcome) {
    case Outcome::TransportError:
    case Outcome::SessionInvalid:
    case Outcome::Undecodable:
        break;
    case Outcome::Raw:
        // Hands over the raw data with the router's code; msg is cleared, so the handler gets no
        // text.
        out.kind = Kind::Raw;
        out.raw = route.raw;
        msg.clear();
        break;
    case Outcome::Envelope:
        out.kind = Kind::Envelope;
        out.envelope = route.envelope;
        break;
    case Outcome::ServerError:
        // The server's data is passed on unmapped, together with its code and msg, so a caller can
        // still read details of the refusal. Test kind before using the model.
        out.kind = Kind::Data;
        out.data = route.envelope.data;
        break;
    case Outcome::MapObject:
    case Outcome::MapList:
        // Has to be "if constexpr": a plain "if" would still compile fromJson<CommonResponse>(),
        // even though that branch is not taken.
        if constexpr (mapsModel) {
            if (route.outcome == Outcome::MapObject) {
                // The break below leaves the whole switch on success. When mapping fails, for
                // example on "abc" for a number field, control drops out of the block to the
                // decode failure, and an object is not tried as a list.
                if (auto model = JsonModel::fromJson<T>(route.object)) {
                    out.kind = Kind::Model;
                    out.model = std::move(*model);
                    break;
                }
            } else if (auto list = JsonModel::listFromJson<T>(route.array)) {
                // An empty array is a success and gives an empty list, while a single element that
                // does not map fails the whole list.
                out.kind = Kind::List;
                out.list = std::move(*list);
                break;
            }
        }
        // Undecodable data still completes the request, as an error the caller can tell apart.
        code = DecodeFailedCode;
        msg.clear();
        ResponseRoute::reportDecodeFailure(target);
        break;
    }
    // A caller may pass an empty handler; the reply has still been routed and a decode failure
    // reported by then.
    if (handler)
        handler(out, code, msg);
}
