#pragma once

#include "class/deposit/model/OptionalJsonModel.h"

#include <QString>
#include <QStringList>

#include <optional>

// The preset amounts of one channel: shown in the channel's currency, reported in US dollars position by position.
struct DepositAmountListModel
{
    QStringList amount;
    QStringList amountInUSD;
    QString currency;
    QString currencySymbol;
    bool customAmountDisable = false;
    // The highlighted preset; -1 is none.
    int u_currentIndex = -1;

    static auto jsonFields()
    {
        using M = DepositAmountListModel;
        using JsonModel::field;
        return std::make_tuple(field("amount", &M::amount), field("amountInUSD", &M::amountInUSD),
                               field("currency", &M::currency), field("currencySymbol", &M::currencySymbol),
                               field("customAmountDisable", &M::customAmountDisable));
    }
};

// One deposit channel as the server offers it. Amounts are decimal texts in US dollars.
struct DepositChannelModel
{
    QString commission;
    double createTime = 0;
    QString helpUrl;
    QString id;
    QString limitMaxMoney;
    QString limitMinMoney;
    QString name;
    QString openType;
    QString remark;
    QString tag;
    QString type;
    QString icon;
    std::optional<DepositAmountListModel> amountList;
    QString rewardCashback;
    QString rewardCashbonus;
    QString cashbackDeadline;
    QString cashbonusDeadline;
    QString expectReceiptTime;
    QString limitArea;
    bool u_isselected = false;
    bool u_isOuntRange = false;

    static auto jsonFields()
    {
        using M = DepositChannelModel;
        using JsonModel::field;
        return std::make_tuple(
            field("commission", &M::commission), field("createTime", &M::createTime), field("helpUrl", &M::helpUrl),
            field("id", &M::id), field("limitMaxMoney", &M::limitMaxMoney), field("limitMinMoney", &M::limitMinMoney),
            field("name", &M::name), field("openType", &M::openType), field("remark", &M::remark),
            field("tag", &M::tag), field("type", &M::type), field("icon", &M::icon),
            field("amountList", &M::amountList), field("rewardCashback", &M::rewardCashback),
            field("rewardCashbonus", &M::rewardCashbonus), field("cashbackDeadline", &M::cashbackDeadline),
            field("cashbonusDeadline", &M::cashbonusDeadline), field("expectReceiptTime", &M::expectReceiptTime),
            field("limitArea", &M::limitArea));
    }
};

// How many units of currency one US dollar buys, and the scale of an amount in that currency.
struct DepositChannelRateModel
{
    QString currency;
    int digits = 0;
    QString rate;

    static auto jsonFields()
    {
        using M = DepositChannelRateModel;
        using JsonModel::field;
        return std::make_tuple(field("currency", &M::currency), field("digits", &M::digits), field("rate", &M::rate));
    }
};
