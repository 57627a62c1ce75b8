#pragma once

#include "class/deposit/model/DepositChannelModel.h"
#include "class/deposit/model/OptionalJsonModel.h"

#include <QList>
#include <QString>
#include <QStringList>

// The deposit-transfer offer: deposit now for cashBonus; lossMoney is lost once nextTime (milliseconds) runs out.
struct TransferInfoModel
{
    QString cashBonus;
    QString lossMoney;
    QString nextTime;
    QString realTransferRatio;

    // Nothing to show unless both the bonus and the time left are above zero.
    bool hasNoLoss() const;
    QString transferTip() const;

    static auto jsonFields()
    {
        using M = TransferInfoModel;
        using JsonModel::field;
        return std::make_tuple(field("cashBonus", &M::cashBonus), field("lossMoney", &M::lossMoney),
                               field("nextTime", &M::nextTime), field("realTransferRatio", &M::realTransferRatio));
    }
};

// A chosen deposit amount with what it earns: an activity tier, or the amount a user picked.
struct FirstDepositNoviceModel
{
    QString cashBonus;
    QString id;
    QString money;
    QString choose;
    QString cashPercent;
    QString cashback;
    QString integral;
    bool u_selected = false;
    std::optional<TransferInfoModel> u_transfer;

    static auto jsonFields()
    {
        using M = FirstDepositNoviceModel;
        using JsonModel::field;
        return std::make_tuple(field("cashBonus", &M::cashBonus), field("id", &M::id), field("money", &M::money),
                               field("choose", &M::choose), field("cashPercent", &M::cashPercent),
                               field("cashback", &M::cashback), field("integral", &M::integral));
    }
};

// One recent deposit of another user, for the record carousel.
struct FirstDepositRecordModel
{
    QString icon;
    QString money;
    QString name;
    QString time;
    QString orderTime;

    // "Ann 3 minutes ago Deposited $100.00".
    QString recordText() const;

    static auto jsonFields()
    {
        using M = FirstDepositRecordModel;
        using JsonModel::field;
        return std::make_tuple(field("icon", &M::icon), field("money", &M::money), field("name", &M::name),
                               field("time", &M::time), field("orderTime", &M::orderTime));
    }
};

struct LimitedTimeActivityInfoModel
{
    QString acquiredCashBonus;
    QString cashBonusLimit;
    QString endTime;
    QString startTime;

    static auto jsonFields()
    {
        using M = LimitedTimeActivityInfoModel;
        using JsonModel::field;
        return std::make_tuple(field("acquiredCashBonus", &M::acquiredCashBonus),
                               field("cashBonusLimit", &M::cashBonusLimit), field("endTime", &M::endTime),
                               field("startTime", &M::startTime));
    }
};

struct FirstDepositActivityInfoModel
{
    double extraCashbackRemainingTime = 0;

    static auto jsonFields()
    {
        return std::make_tuple(
            JsonModel::field("extraCashbackRemainingTime", &FirstDepositActivityInfoModel::extraCashbackRemainingTime));
    }
};

// The running deposit activity: the first-deposit bonus (firstDeposit) or the limited-time bonus with its cap.
struct DepositActivityModel
{
    QString bonusTag;
    QString integralFactor;
    QString description;
    QStringList rule;
    QString title;
    bool firstDeposit = false;
    std::optional<FirstDepositActivityInfoModel> firstDepositActivityInfo;
    std::optional<LimitedTimeActivityInfoModel> limitedTimeActivityInfo;
    // Tiers in ascending order of money.
    QList<FirstDepositNoviceModel> depositBonus;
    QList<FirstDepositRecordModel> depositHistory;
    QList<DepositChannelModel> payMethod;

    static auto jsonFields()
    {
        using M = DepositActivityModel;
        using JsonModel::field;
        return std::make_tuple(
            field("bonusTag", &M::bonusTag), field("integralFactor", &M::integralFactor),
            field("description", &M::description), field("rule", &M::rule), field("title", &M::title),
            field("firstDeposit", &M::firstDeposit), field("firstDepositActivityInfo", &M::firstDepositActivityInfo),
            field("limitedTimeActivityInfo", &M::limitedTimeActivityInfo), field("depositBonus", &M::depositBonus),
            field("depositHistory", &M::depositHistory), field("payMethod", &M::payMethod));
    }
};
