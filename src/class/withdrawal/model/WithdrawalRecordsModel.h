#pragma once

#include "network/JsonModel.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QTimeZone>

// One withdrawal order as the server returns it, with the rows the records list and the audit page show.
struct WithdrawalRecordsModel
{
    QString bankName;
    QString cardNo;
    double createTime = 0; // milliseconds since 1970 UTC
    QString exchangeRate;
    QString exchangeRateMoney;
    QString failReason;
    QString handingFee;
    qint64 id = 0;
    QString receiveCurrency;
    QString receiveMoney;
    QString status;
    bool cancelAble = false;
    QString orderStatusName;
    QString withdrawMoney;
    QString withdrawActualMoney;
    QString withdrawNo;
    double actualArriveTime = 0;

    // The bank name with the card's last four characters in brackets, or the characters alone without a name.
    QString bankText() const;
    // Amount, time and order number: (title, value) pairs for the records list.
    QList<QPair<QString, QString>> recordRows(const QTimeZone &zone = QTimeZone::systemTimeZone()) const;
    // Order number, bank, fee (only above zero), exchange rate, received: maps of "title" and "content".
    QList<QMap<QString, QString>> auditRows() const;

    static auto jsonFields()
    {
        using M = WithdrawalRecordsModel;
        using JsonModel::field;
        return std::make_tuple(field("bankName", &M::bankName), field("cardNo", &M::cardNo),
                               field("createTime", &M::createTime), field("exchangeRate", &M::exchangeRate),
                               field("exchangeRateMoney", &M::exchangeRateMoney), field("failReason", &M::failReason),
                               field("handingFee", &M::handingFee), field("id", &M::id),
                               field("receiveCurrency", &M::receiveCurrency), field("receiveMoney", &M::receiveMoney),
                               field("status", &M::status), field("cancelAble", &M::cancelAble),
                               field("orderStatusName", &M::orderStatusName), field("withdrawMoney", &M::withdrawMoney),
                               field("withdrawActualMoney", &M::withdrawActualMoney),
                               field("withdrawNo", &M::withdrawNo), field("actualArriveTime", &M::actualArriveTime));
    }
};
