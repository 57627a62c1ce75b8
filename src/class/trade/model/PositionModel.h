#pragma once

#include "TradeDecimals.h"
#include "extension/Decimal.h"
#include "network/JsonModel.h"

#include <QString>

// An open position. Prices, amounts and rates are decimal texts; times are milliseconds since 1970. The u_ fields
// are the client's own: finishDecoding fills them after decoding and every applied quote keeps them current.
struct PositionModel
{
    QString commission;
    QString contractSize;
    QString currentPrice;
    QString direction;
    QString openPrice;
    double openTime = 0;
    qint64 orderId = 0;
    QString voucherOrderNo;
    int priceScale = 0;
    QString profit;
    QString profitAskExchangeRate;
    QString profitBidExchangeRate;
    QString profitCurrency;
    QString sl;
    QString storage;
    QString symbol;
    QString tp;
    QString volume;
    QString volumeSize;
    int volumeScale = 0;
    QString symbolDesc;
    bool tradeOpen = false;
    QString tradeOpenType;
    double nextOpenTime = 0;
    QString tickSize;
    int limitLevel = 0;
    bool publishOrderFlag = false;
    QString margin;
    QString openReason;
    QString slPoint;
    QString slPointRange;
    QString tpPoint;
    QString tpPointRange;

    QString u_slPointMax;
    QString u_slPointMin;
    QString u_tpPointMax;
    QString u_tpPointMin;
    QString u_priceChange = QStringLiteral("0");
    QString u_priceChangeRate = QStringLiteral("0");
    int u_priceCompareResult = 0; // -1 below zero, 0 zero, 1 above
    QString u_limitLevelPrice = QStringLiteral("0");
    QString u_profitWithOutStorage = QStringLiteral("0");

    // The decimal readings of the texts the profit is made of, kept so that a quote parses only its own price.
    struct Readings
    {
        TradeDecimals::Reading open, current, volume, contractSize, commission, storage, askRate, bidRate, profit;
    };
    Readings u_readings;

    bool isBuy() const { return direction == QLatin1String("BUY"); }

    // After every decoding: normalised prices and profit, stop distance, point ranges, derived change and profit.
    void finishDecoding();
    // A quote: the bid for a buy, the ask otherwise; an unchanged price text changes nothing.
    void updatePrice(const QString &ask, const QString &bid);
    // The same with the prices already read (TradeDecimals::value of each text).
    void updatePrice(const QString &ask, const Decimal &askValue, const QString &bid, const Decimal &bidValue);
    // The profit as a decimal (TradeDecimals::value of profit), read once per profit text.
    const Decimal &profitValue() const { return u_readings.profit.of(profit); }
    // Change, its sign and rate from currentPrice and openPrice, then the profit.
    void updatePriceChange();
    // (signed change x volume x contractSize x rate, to 2 places) - commission + storage. Needs the change, the
    // direction and the ask rate; without them the last profit stays.
    void updateProfit();
    bool isStopLevelReached() const;

private:
    void updateProfit(const Decimal &change);

public:
    static auto jsonFields()
    {
        using P = PositionModel;
        return std::make_tuple(
            JsonModel::field("commission", &P::commission), JsonModel::field("contractSize", &P::contractSize),
            JsonModel::field("currentPrice", &P::currentPrice), JsonModel::field("direction", &P::direction),
            JsonModel::field("openPrice", &P::openPrice), JsonModel::field("openTime", &P::openTime),
            JsonModel::field("orderId", &P::orderId), JsonModel::field("voucherOrderNo", &P::voucherOrderNo),
            JsonModel::field("priceScale", &P::priceScale), JsonModel::field("profit", &P::profit),
            JsonModel::field("profitAskExchangeRate", &P::profitAskExchangeRate),
            JsonModel::field("profitBidExchangeRate", &P::profitBidExchangeRate),
            JsonModel::field("profitCurrency", &P::profitCurrency), JsonModel::field("sl", &P::sl),
            JsonModel::field("storage", &P::storage), JsonModel::field("symbol", &P::symbol),
            JsonModel::field("tp", &P::tp), JsonModel::field("volume", &P::volume),
            JsonModel::field("volumeSize", &P::volumeSize), JsonModel::field("volumeScale", &P::volumeScale),
            JsonModel::field("symbolDesc", &P::symbolDesc), JsonModel::field("tradeOpen", &P::tradeOpen),
            JsonModel::field("tradeOpenType", &P::tradeOpenType), JsonModel::field("nextOpenTime", &P::nextOpenTime),
            JsonModel::field("tickSize", &P::tickSize), JsonModel::field("limitLevel", &P::limitLevel),
            JsonModel::field("publishOrderFlag", &P::publishOrderFlag), JsonModel::field("margin", &P::margin),
            JsonModel::field("openReason", &P::openReason), JsonModel::field("slPoint", &P::slPoint),
            JsonModel::field("slPointRange", &P::slPointRange), JsonModel::field("tpPoint", &P::tpPoint),
            JsonModel::field("tpPointRange", &P::tpPointRange));
    }
};
