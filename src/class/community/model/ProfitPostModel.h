#pragma once

#include "network/JsonModel.h"

#include <QMetaType>
#include <QString>

// One published closed trade of a user; every field is text as the server writes it.
struct ProfitPostModel
{
    QString closePrice;
    QString closeTime;
    QString nickname;
    QString openDirection;
    QString openPrice;
    QString profilePhoto;
    QString profit;
    QString symbol;
    QString volume;

    // "Buy XAUUSD 0.5 lots": the buy word only for exactly "BUY".
    QString dealText() const;
    // "Open price: 1.0812  Close price: 1.0856".
    QString priceText() const;
    // The list's amount: "+$1,234.50", "-$3.00"; "--" for an empty profit.
    QString listProfitText() const;
    // The ticker's amount as the server wrote it: "+$12.3", "-$4.5"; "--" for an empty profit.
    QString tickerProfitText() const;
    // Only an amount above 0 takes the rise colour.
    bool isGain() const;
    // The close time in seconds since 1970.
    double closeSeconds() const;

    static auto jsonFields()
    {
        using M = ProfitPostModel;
        return std::make_tuple(
            JsonModel::field("closePrice", &M::closePrice), JsonModel::field("closeTime", &M::closeTime),
            JsonModel::field("nickname", &M::nickname), JsonModel::field("openDirection", &M::openDirection),
            JsonModel::field("openPrice", &M::openPrice), JsonModel::field("profilePhoto", &M::profilePhoto),
            JsonModel::field("profit", &M::profit), JsonModel::field("symbol", &M::symbol),
            JsonModel::field("volume", &M::volume));
    }
};

Q_DECLARE_METATYPE(ProfitPostModel)
