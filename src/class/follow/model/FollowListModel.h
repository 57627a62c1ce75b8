#pragma once

#include "network/JsonModel.h"

#include <QString>

// One master order: an order a master published for others to copy, with the master's name and avatar, the copy
// figures and what its live valuation needs. Prices, amounts and rates are decimal texts; times are milliseconds
// since 1970 as text. The u_ fields are the client's own: didDecode fills them and every price or rate keeps them
// current. A plain value: each holder (list, cell, popup, card) changes only its own copy.
struct FollowListModel
{
    QString direction;
    int followPeopleCount = 0;
    QString nickname;
    QString openPrice;
    QString openTime;
    QString orderTime;
    QString lastCloseTime;
    QString profilePhoto;
    QString profitPercent;
    QString sl;
    QString symbol;
    QString tp;
    QString openVolume;
    QString surplusVolume;
    QString followOrderId;
    QString totalCloseProfit;
    QString userId;
    QString openMargin;
    QString profitCurrency;
    QString totalBonusProfit;
    bool alreadyCloseAll = false;
    QString askExchangeRate;
    QString bidExchangeRate;
    QString storage;
    QString commission;
    QString contractSize;
    int limitLevel = 0;
    QString tickSize;
    QString askPrice;
    QString bidPrice;
    bool tradeOpen = true;
    double nextOpenTime = 0;
    bool master = false;
    QString currentPrice;
    QString profit;

    QString u_priceChange;
    QString u_priceChangeRate;
    int u_priceCompareResult = 0; // -1 below zero, 0 zero, 1 above
    QString u_limitLevelPrice;
    QString u_profitWithOutStorage;

    // Only exactly "BUY" is a buy; any other text is a sell.
    bool isBuy() const { return direction == QLatin1String("BUY"); }
    // The lots the order holds: all it opened once closed whole, else what is still open.
    const QString &lots() const { return alreadyCloseAll ? openVolume : surplusVolume; }
    // The profit to show: the realised one once closed whole, else the live one.
    const QString &shownProfit() const { return alreadyCloseAll ? totalCloseProfit : profit; }

    // After decoding: normalised prices and profit, the closing side's price, the stop distance, then the value.
    void didDecode();
    // A quote of the order's symbol: the bid for a buy, the ask otherwise; the same price text changes nothing.
    void updatePrice(const QString &ask, const QString &bid);
    // The exchange rate of the order's profit currency.
    void updateRate(const QString &ask, const QString &bid);
    // The change since opening and, when the opening price is known, the profit.
    void updatePriceChange();
    // (signed change x lots x contract size x rate, 2 places, halves away from zero) - commission + swap. Needs the
    // change, the direction and the ask rate; without them the last profit stays.
    void updateProfit();

    static auto jsonFields()
    {
        using M = FollowListModel;
        return std::make_tuple(
            JsonModel::field("direction", &M::direction), JsonModel::field("followPeopleCount", &M::followPeopleCount),
            JsonModel::field("nickname", &M::nickname), JsonModel::field("openPrice", &M::openPrice),
            JsonModel::field("openTime", &M::openTime), JsonModel::field("orderTime", &M::orderTime),
            JsonModel::field("lastCloseTime", &M::lastCloseTime), JsonModel::field("profilePhoto", &M::profilePhoto),
            JsonModel::field("profitPercent", &M::profitPercent), JsonModel::field("sl", &M::sl),
            JsonModel::field("symbol", &M::symbol), JsonModel::field("tp", &M::tp),
            JsonModel::field("openVolume", &M::openVolume), JsonModel::field("surplusVolume", &M::surplusVolume),
            JsonModel::field("followOrderId", &M::followOrderId),
            JsonModel::field("totalCloseProfit", &M::totalCloseProfit), JsonModel::field("userId", &M::userId),
            JsonModel::field("openMargin", &M::openMargin), JsonModel::field("profitCurrency", &M::profitCurrency),
            JsonModel::field("totalBonusProfit", &M::totalBonusProfit),
            JsonModel::field("alreadyCloseAll", &M::alreadyCloseAll),
            JsonModel::field("askExchangeRate", &M::askExchangeRate),
            JsonModel::field("bidExchangeRate", &M::bidExchangeRate), JsonModel::field("storage", &M::storage),
            JsonModel::field("commission", &M::commission), JsonModel::field("contractSize", &M::contractSize),
            JsonModel::field("limitLevel", &M::limitLevel), JsonModel::field("tickSize", &M::tickSize),
            JsonModel::field("askPrice", &M::askPrice), JsonModel::field("bidPrice", &M::bidPrice),
            JsonModel::field("tradeOpen", &M::tradeOpen), JsonModel::field("nextOpenTime", &M::nextOpenTime),
            JsonModel::field("master", &M::master), JsonModel::field("currentPrice", &M::currentPrice),
            JsonModel::field("profit", &M::profit));
    }
};

Q_DECLARE_METATYPE(FollowListModel)
