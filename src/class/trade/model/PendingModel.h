/*
 * Holds one pending order as the server describes it, plus u_ fields the client works out itself.
 * jsonFields serves both decoding and writing; the u_ fields are not in it, so an order that
 * passes through JSON loses them. finishDecoding must therefore follow each decoding, and
 * updatePrice then takes the quotes.
 */
#pragma once

#include "network/JsonModel.h"

#include <QString>

// A pending order. currentPrice is the executing side: the ask for a buy, the bid otherwise.
struct PendingModel
{
    // hold also covers a new text of equal value, such as "1.10" after "1.1".
    enum class RiseType { hold, increase, decrease };

    QString pendingPrice;
    QString currentPrice;
    QString direction;
    int priceDigits = 0;
    double time = 0;
    qint64 orderId = 0;
    QString sl;
    QString symbol;
    QString tp;
    QString volume;
    QString symbolDesc;
    bool tradeOpen = true;
    double nextOpenTime = 0;
    QString tickSize;
    int priceScale = 0;
    int limitLevel = 0;
    QString profitAskExchangeRate;
    QString profitBidExchangeRate;
    QString contractSize;
    QString type;
    // limitLevel times tickSize, set by finishDecoding: 50 ticks of 0.01 make 0.5.
    QString u_limitLevelPrice;
    // Direction of the last change of the price text; a quote that repeats the text leaves it
    // alone.
    RiseType u_riseType = RiseType::hold;
    // The order carries no profit currency: it comes from the symbol's trading terms, empty until they are known.
    QString u_profitCurrency;

    // Normalises currentPrice only; pendingPrice, sl and tp keep their decoded texts.
    void finishDecoding();
    void updatePrice(const QString &ask, const QString &bid);

    static auto jsonFields()
    {
        using P = PendingModel;
        return std::make_tuple(
            JsonModel::field("pendingPrice", &P::pendingPrice), JsonModel::field("currentPrice", &P::currentPrice),
            JsonModel::field("direction", &P::direction), JsonModel::field("priceDigits", &P::priceDigits),
            JsonModel::field("time", &P::time), JsonModel::field("orderId", &P::orderId),
            JsonModel::field("sl", &P::sl), JsonModel::field("symbol", &P::symbol), JsonModel::field("tp", &P::tp),
            JsonModel::field("volume", &P::volume), JsonModel::field("symbolDesc", &P::symbolDesc),
            JsonModel::field("tradeOpen", &P::tradeOpen), JsonModel::field("nextOpenTime", &P::nextOpenTime),
            JsonModel::field("tickSize", &P::tickSize), JsonModel::field("priceScale", &P::priceScale),
            JsonModel::field("limitLevel", &P::limitLevel),
            JsonModel::field("profitAskExchangeRate", &P::profitAskExchangeRate),
            JsonModel::field("profitBidExchangeRate", &P::profitBidExchangeRate),
            JsonModel::field("contractSize", &P::contractSize), JsonModel::field("type", &P::type));
    }
};
