/*
 * Carries a symbol's specification from JSON to its users. The fromJson specialisation fills the
 * members named in jsonFields and then calls didDecode, which computes the two u_ members. Code
 * that fills or changes a model in another way has to call didDecode itself, or those two stay
 * stale.
 */
#pragma once

#include "network/JsonModel.h"

#include <QString>
#include <QStringList>

// The trading specification of one symbol.
struct QuotationSymbolInfoModel
{
    QString commission;
    QString contractSize;
    QString initialMarginRate;
    int leverage = 0;
    // Counted in ticks: didDecode multiplies it by tickSize to get a price distance.
    double limitLevel = 0;
    int maintenanceMarginRate = 0;
    QString marginAskExchangeRate;
    QString marginBidExchangeRate;
    QString marginCurrency;
    QString maxVolume;
    QString minVolume;
    double nextCloseTime = 0;
    double nextOpenTime = 0;
    int priceScale = 0;
    QString profitAskExchangeRate;
    QString profitBidExchangeRate;
    QString profitCurrency;
    QString symbolCode;
    // Kept as text so that the decimal multiplication in didDecode starts from the exact digits
    // rather than from a rounded double.
    QString tickSize;
    bool tradeOpen = true;
    QString type;
    int volumeScale = 0;
    // Comma-separated steps as received; u_volumeInterval holds them split.
    QString volumeInterval;
    QString volumeSize;
    // Client-side only.
    QStringList u_volumeInterval;
    QString u_limitLevelPrice;

    // Fills the client-side fields: the limit level as a price distance and the volume steps.
    void didDecode();

    // The u_ members are left out because they are derived. A new wire field needs an entry here
    // as well as a member, or decoding passes over it.
    static auto jsonFields()
    {
        using M = QuotationSymbolInfoModel;
        using JsonModel::field;
        return std::make_tuple(
            field("commission", &M::commission), field("contractSize", &M::contractSize),
            field("initialMarginRate", &M::initialMarginRate), field("leverage", &M::leverage),
            field("limitLevel", &M::limitLevel), field("maintenanceMarginRate", &M::maintenanceMarginRate),
            field("marginAskExchangeRate", &M::marginAskExchangeRate),
            field("marginBidExchangeRate", &M::marginBidExchangeRate), field("marginCurrency", &M::marginCurrency),
            field("maxVolume", &M::maxVolume), field("minVolume", &M::minVolume),
            field("nextCloseTime", &M::nextCloseTime), field("nextOpenTime", &M::nextOpenTime),
            field("priceScale", &M::priceScale), field("profitAskExchangeRate", &M::profitAskExchangeRate),
            field("profitBidExchangeRate", &M::profitBidExchangeRate), field("profitCurrency", &M::profitCurrency),
            field("symbolCode", &M::symbolCode), field("tickSize", &M::tickSize), field("tradeOpen", &M::tradeOpen),
            field("type", &M::type), field("volumeScale", &M::volumeScale), field("volumeInterval", &M::volumeInterval),
            field("volumeSize", &M::volumeSize));
    }
};

// The specialisation must be declared before any use that would instantiate the general template,
// so it belongs in this header.
template <>
std::optional<QuotationSymbolInfoModel> JsonModel::fromJson<QuotationSymbolInfoModel>(const QJsonObject &object);
