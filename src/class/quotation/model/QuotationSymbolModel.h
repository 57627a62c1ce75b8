#pragma once

#include "CommonDirectionType.h"
#include "QuotationMinuteModel.h"
#include "QuotationPriceText.h"
#include "network/JsonModel.h"

#include <QList>
#include <QString>

#include <optional>

struct QuotationSymbolSearchResultModel;

// One trading symbol with its latest prices, and the tick, spread and rise/fall rules that every quote-showing
// place shares. A plain value: each owner changes its own copy.
struct QuotationSymbolModel
{
    QString ask;
    QString bid;
    QString desc;
    QString symbolCode;
    bool tradeOpen = true;
    QString tickSize;
    int priceScale = 0;
    QList<QuotationMinuteModel> selectKlineCache;
    double t = 0;
    QString yc;
    QString high;
    QString low;
    // Client-side only.
    CommonDirectionType u_askRiseType = CommonDirectionType::hold;
    CommonDirectionType u_bidRiseType = CommonDirectionType::hold;
    QuotationPriceText askAttr;
    QuotationPriceText bidAttr;
    bool u_watchFlag = true;

    QuotationSymbolModel() = default;
    explicit QuotationSymbolModel(const QuotationSymbolSearchResultModel &searchResult);

    // Applies one tick. Absent tradeOpen keeps the current state. Only the bid widens high and low; an equal
    // price keeps the side's last direction, an empty one resets it to hold.
    void updateQuote(const QString &newAsk, const QString &newBid, std::optional<bool> newTradeOpen = std::nullopt);
    // Spread in points; empty when the tick size is missing, not a number or not positive, or a price is no number.
    QString spread() const;
    // Rise/fall of the bid against the previous close, e.g. "0.46%"; "0%" without a usable close.
    QString riseFallRate() const;

    // The after-decoding step: price texts in the neutral direction.
    void didDecode();

    // JSON keys of the server; "description" stands in for a missing "desc" when decoding.
    static auto jsonFields()
    {
        using M = QuotationSymbolModel;
        return std::make_tuple(
            JsonModel::field("ask", &M::ask), JsonModel::field("bid", &M::bid), JsonModel::field("desc", &M::desc),
            JsonModel::field("symbolCode", &M::symbolCode), JsonModel::field("tradeOpen", &M::tradeOpen),
            JsonModel::field("tickSize", &M::tickSize), JsonModel::field("priceScale", &M::priceScale),
            JsonModel::field("selectKlineCache", &M::selectKlineCache), JsonModel::field("t", &M::t),
            JsonModel::field("yc", &M::yc), JsonModel::field("h", &M::high), JsonModel::field("l", &M::low));
    }
};

// Decoding runs the "description" fallback and the after-decoding step.
template <> std::optional<QuotationSymbolModel> JsonModel::fromJson<QuotationSymbolModel>(const QJsonObject &object);
