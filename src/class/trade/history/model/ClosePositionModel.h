#pragma once

#include "class/trade/model/PositionModel.h"
#include "network/JsonModel.h"

#include <QList>
#include <QString>
#include <QTimeZone>

// A closed position as the history answers it. Prices, amounts and lots are shown as the server sends them.
struct ClosePositionModel
{
    QString closePrice;
    double closeTime = 0;
    QString commission;
    qint64 dealId = 0;
    QString openDirection;
    QString openPrice;
    double openTime = 0;
    int priceScale = 0;
    QString profit;
    QString sl;
    QString storage;
    QString symbol;
    QString tp;
    QString volume;
    QString symbolDesc;
    QString tradeOpenType;
    QString voucherOrderNo;
    QString closeReason;
    qint64 orderId = 0;
    QString margin;

    bool isBuy() const { return openDirection == QLatin1String("BUY"); }
    // Voucher trades are looked up by their voucher number; every other value is a cash trade, by its deal.
    bool isVoucher() const { return tradeOpenType == QLatin1String("VOUCHER"); }
    // Whether the realised profit reads as a number above zero.
    bool isProfitable() const;

    struct Row
    {
        QString titleKey;
        QString content;
    };
    // The detail screen's eight rows; titles are text keys, times in the given zone.
    QList<Row> detailRows(const QTimeZone &zone = QTimeZone::systemTimeZone()) const;
    // The profit header's record: profit, commission and the profit before swap; everything else left empty.
    PositionModel toPositionModel() const;

    static auto jsonFields()
    {
        using C = ClosePositionModel;
        return std::make_tuple(
            JsonModel::field("closePrice", &C::closePrice), JsonModel::field("closeTime", &C::closeTime),
            JsonModel::field("commission", &C::commission), JsonModel::field("dealId", &C::dealId),
            JsonModel::field("openDirection", &C::openDirection), JsonModel::field("openPrice", &C::openPrice),
            JsonModel::field("openTime", &C::openTime), JsonModel::field("priceScale", &C::priceScale),
            JsonModel::field("profit", &C::profit), JsonModel::field("sl", &C::sl),
            JsonModel::field("storage", &C::storage), JsonModel::field("symbol", &C::symbol),
            JsonModel::field("tp", &C::tp), JsonModel::field("volume", &C::volume),
            JsonModel::field("symbolDesc", &C::symbolDesc), JsonModel::field("tradeOpenType", &C::tradeOpenType),
            JsonModel::field("voucherOrderNo", &C::voucherOrderNo), JsonModel::field("closeReason", &C::closeReason),
            JsonModel::field("orderId", &C::orderId), JsonModel::field("margin", &C::margin));
    }
};

namespace TradeHistoryText {
// Milliseconds since 1970 as "yyyy-MM-dd HH:mm:ss" in the zone.
QString dateTime(double milliseconds, const QTimeZone &zone = QTimeZone::systemTimeZone());
// "sl/tp" with "--" for an empty side.
QString slTp(const QString &sl, const QString &tp);
} // namespace TradeHistoryText
