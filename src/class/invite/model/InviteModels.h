#pragma once

#include "network/JsonModel.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The invitation replies. Amounts are decimal texts; fields starting with u_ are the client's own state and never
// come from the server.

// One credit of invitation cash within a month.
struct InviteCashHistoryRewardFlowModel
{
    double createTime = 0; // milliseconds since 1970
    QString money;
    QString receiveWay; // "AUTO" for an automatic claim, anything else is manual

    static auto jsonFields()
    {
        using M = InviteCashHistoryRewardFlowModel;
        using JsonModel::field;
        return std::make_tuple(field("createTime", &M::createTime), field("money", &M::money),
                               field("receiveWay", &M::receiveWay));
    }
};

// One month of the user's invitation cash. The history page and its rows share one instance per month (see
// InviteCashHistoryRow), so the fold state and the loaded credits follow the month, not the row view.
struct InviteCashHistoryModel
{
    QString cash;
    QString statisticsDate; // milliseconds within the month, as text
    QString tradeUserCount;
    QString volume;
    bool u_unfold = false;
    // None: never asked; empty: asked and nothing came (also after a failure).
    std::optional<QList<InviteCashHistoryRewardFlowModel>> u_flows;

    static auto jsonFields()
    {
        using M = InviteCashHistoryModel;
        using JsonModel::field;
        return std::make_tuple(field("cash", &M::cash), field("statisticsDate", &M::statisticsDate),
                               field("tradeUserCount", &M::tradeUserCount), field("volume", &M::volume));
    }
};
using InviteCashHistoryRow = std::shared_ptr<InviteCashHistoryModel>;

// The user's overall figures as inviter.
struct InviterDataModel
{
    bool bind = false;
    bool kyc = false;
    bool unReceive = false;
    qint64 inviteCount = 0;
    QString inviteAddress;
    QString inviteCode;
    QString monthCanReceiveCash;
    QString totalCash;
    QString totalCashBack;
    QString totalCashBonus;

    static auto jsonFields()
    {
        using M = InviterDataModel;
        using JsonModel::field;
        return std::make_tuple(field("bind", &M::bind), field("kyc", &M::kyc), field("unReceive", &M::unReceive),
                               field("inviteCount", &M::inviteCount), field("inviteAddress", &M::inviteAddress),
                               field("inviteCode", &M::inviteCode),
                               field("monthCanReceiveCash", &M::monthCanReceiveCash), field("totalCash", &M::totalCash),
                               field("totalCashBack", &M::totalCashBack), field("totalCashBonus", &M::totalCashBonus));
    }
};

// One month seen from the inviter: the user's own summary, or one invited friend's row of that month.
struct InviterDataMonthModel
{
    bool doubleFlag = false;
    qint64 inviteSuccess = 0;
    qint64 registerDays = 0;
    QString inviterCash;
    QString extraCash;
    QString mobile;
    QString monthCanReceiveCash;
    QString monthReceivedCash;
    QString monthTotalCash;
    QString name;
    QString nickname;
    QString profilePhoto;
    QString totalCash;
    QString volume;

    static auto jsonFields()
    {
        using M = InviterDataMonthModel;
        using JsonModel::field;
        return std::make_tuple(
            field("doubleFlag", &M::doubleFlag), field("inviteSuccess", &M::inviteSuccess),
            field("registerDays", &M::registerDays), field("inviterCash", &M::inviterCash),
            field("extraCash", &M::extraCash), field("mobile", &M::mobile),
            field("monthCanReceiveCash", &M::monthCanReceiveCash), field("monthReceivedCash", &M::monthReceivedCash),
            field("monthTotalCash", &M::monthTotalCash), field("name", &M::name), field("nickname", &M::nickname),
            field("profilePhoto", &M::profilePhoto), field("totalCash", &M::totalCash), field("volume", &M::volume));
    }
};

// One invited friend with the two reward steps (first deposit, identity verification).
struct InviteeModel
{
    bool firstDeposit = false;
    bool firstDepositRemindStatus = false;
    QString inviteesId;
    QString inviterGetCashBonus;
    QString kycRedPackageMoney;
    QString kycRedPackageStatus;
    QString kycRemindStatus;
    QString mobile;
    QString name;
    QString nickname;
    QString profilePhoto;
    QString redPackageUserId;

    static auto jsonFields()
    {
        using M = InviteeModel;
        using JsonModel::field;
        return std::make_tuple(
            field("firstDeposit", &M::firstDeposit), field("firstDepositRemindStatus", &M::firstDepositRemindStatus),
            field("inviteesId", &M::inviteesId), field("inviterGetCashBonus", &M::inviterGetCashBonus),
            field("kycRedPackageMoney", &M::kycRedPackageMoney), field("kycRedPackageStatus", &M::kycRedPackageStatus),
            field("kycRemindStatus", &M::kycRemindStatus), field("mobile", &M::mobile), field("name", &M::name),
            field("nickname", &M::nickname), field("profilePhoto", &M::profilePhoto),
            field("redPackageUserId", &M::redPackageUserId));
    }
};

// One entry of the reward broadcast: somebody earned invitation cash.
struct InviteRewardFlowModel
{
    double createTime = 0;
    QString mobile;
    QString nickname;
    QString money;
    QString profilePhoto;

    static auto jsonFields()
    {
        using M = InviteRewardFlowModel;
        using JsonModel::field;
        return std::make_tuple(field("createTime", &M::createTime), field("mobile", &M::mobile),
                               field("nickname", &M::nickname), field("money", &M::money),
                               field("profilePhoto", &M::profilePhoto));
    }
};

// The inviter the user is bound to; no object means no inviter yet.
struct InviteBindInfoModel
{
    QString bindDays;
    QString cash;
    QString monthVolume;
    QString nickname;

    static auto jsonFields()
    {
        using M = InviteBindInfoModel;
        using JsonModel::field;
        return std::make_tuple(field("bindDays", &M::bindDays), field("cash", &M::cash),
                               field("monthVolume", &M::monthVolume), field("nickname", &M::nickname));
    }
};
