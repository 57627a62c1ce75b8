#pragma once

#include "network/JsonModel.h"
#include "network/model/CommonTypes.h"

#include <QList>
#include <QString>

// One price alert as the server keeps it; texts exactly as received.
struct QuotationWarningModel
{
    QString alarmType = QStringLiteral("ONLY_ONCE");
    QString compareOperator = QStringLiteral("GE");
    QString direction = QStringLiteral("SELL");
    QString id;
    QString price;
    bool switchFlag = false;
    QString symbolCode;

    // The row's one-line description: the side-and-comparison text, a blank, the price as stored.
    QString conditionText() const;

    static auto jsonFields()
    {
        using M = QuotationWarningModel;
        return std::make_tuple(JsonModel::field("alarmType", &M::alarmType),
                               JsonModel::field("compareOperator", &M::compareOperator),
                               JsonModel::field("direction", &M::direction), JsonModel::field("id", &M::id),
                               JsonModel::field("price", &M::price), JsonModel::field("switchFlag", &M::switchFlag),
                               JsonModel::field("symbolCode", &M::symbolCode));
    }
};

// One symbol's group in the all-alerts answer.
struct QuotationAllWarningModel
{
    QString askPrice;
    QString bidPrice;
    QList<QuotationWarningModel> marketAlarmList;
    QString tickSize;
    // Client-side only: the group is selected in the editing mode.
    bool u_selectFlag = false;

    static auto jsonFields()
    {
        using M = QuotationAllWarningModel;
        return std::make_tuple(JsonModel::field("askPrice", &M::askPrice), JsonModel::field("bidPrice", &M::bidPrice),
                               JsonModel::field("marketAlarmList", &M::marketAlarmList),
                               JsonModel::field("tickSize", &M::tickSize));
    }
};

// The payload of a fired alert, carried as JSON text in the alert push's link.
struct QuotationWarningNotificationModel
{
    QString bidPrice;
    QString askPrice;
    QString direction;
    QString compareOperator;
    QString price;
    double time = 0;
    QString symbolCode;

    static auto jsonFields()
    {
        using M = QuotationWarningNotificationModel;
        return std::make_tuple(JsonModel::field("bidPrice", &M::bidPrice), JsonModel::field("askPrice", &M::askPrice),
                               JsonModel::field("direction", &M::direction),
                               JsonModel::field("compareOperator", &M::compareOperator),
                               JsonModel::field("price", &M::price), JsonModel::field("time", &M::time),
                               JsonModel::field("symbolCode", &M::symbolCode));
    }
};

// Reading a stored code: an empty or unknown one reads as the first case.
namespace QuotationWarningCodes {
QuotationWarningRemindType remindType(const QString &code);
QuotationWarningCompareType compareType(const QString &code);
QuotationWarningDirectionType directionType(const QString &code);
} // namespace QuotationWarningCodes

// The localised frequency text.
QString title(QuotationWarningRemindType type);
