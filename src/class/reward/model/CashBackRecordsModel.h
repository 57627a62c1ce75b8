#pragma once

#include "network/JsonModel.h"

#include <QString>
#include <QTimeZone>

// One cashback credit. Every field is text as the server sends it.
struct CashBackRecordsModel
{
    QString createTime;
    QString expireTime; // milliseconds since 1970
    QString id;
    QString money;
    QString source;
    QString type;   // the row's title
    QString status; // "TIMEOUT" once expired
    QString surplus;

    static auto jsonFields()
    {
        using M = CashBackRecordsModel;
        using JsonModel::field;
        return std::make_tuple(field("createTime", &M::createTime), field("expireTime", &M::expireTime),
                               field("id", &M::id), field("money", &M::money), field("source", &M::source),
                               field("type", &M::type), field("status", &M::status), field("surplus", &M::surplus));
    }
};

// One exchange of cashback.
struct CashBackWithdrawRecordsModel
{
    QString createTime;
    QString id;
    QString money;
    QString status; // shown as it came

    static auto jsonFields()
    {
        using M = CashBackWithdrawRecordsModel;
        using JsonModel::field;
        return std::make_tuple(field("createTime", &M::createTime), field("id", &M::id), field("money", &M::money),
                               field("status", &M::status));
    }
};

namespace CashBackRules {

// How a figure leans: the rise colour for a positive credit, the fall colour otherwise; the description is in the
// text colour while available and the disabled colour once expired.
enum class Tone { rise, fall, text, disabled };

struct HistoryRow
{
    QString source;
    QString amount;
    Tone amountTone = Tone::fall;
    QString expire;
    QString desc;
    Tone descTone = Tone::text;
};
HistoryRow historyRow(const CashBackRecordsModel &record, const QTimeZone &zone = QTimeZone::systemTimeZone());

struct ExchangeRow
{
    QString date;
    QString amount;
    QString status;
};
ExchangeRow exchangeRow(const CashBackWithdrawRecordsModel &record,
                        const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace CashBackRules
