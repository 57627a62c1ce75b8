/*
 * Turns a closed trade's raw strings and millisecond times into display text and one sign test.
 * The list cell and the shared picture both format their dates through here, so the two read
 * alike.
 */
#include "ClosePositionModel.h"

#include "class/trade/model/TradeDecimals.h"
#include "extension/DecimalText.h"

#include <QDateTime>
#include <QLocale>

namespace TradeHistoryText {
QString dateTime(double milliseconds, const QTimeZone &zone)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), zone);
    // The fixed en_US locale keeps the digits the same whatever language the system uses.
    return QLocale(QStringLiteral("en_US")).toString(at, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString slTp(const QString &sl, const QString &tp)
{
    const QString none = QStringLiteral("--");
    return (sl.isEmpty() ? none : sl) + QLatin1Char('/') + (tp.isEmpty() ? none : tp);
}
} // namespace TradeHistoryText

bool ClosePositionModel::isProfitable() const
{
    const Decimal value = TradeDecimals::value(profit);
    // A profit that gives no number counts as not profitable, just as zero does.
    return !value.isNaN() && value > Decimal();
}

QList<ClosePositionModel::Row> ClosePositionModel::detailRows(const QTimeZone &zone) const
{
    // The order matters: TradeSharePicture::make picks the prices at 1 and 2 and the times and
    // lots at 4 to 6.
    return {
        {QStringLiteral("Position_OrderNo"), QString::number(orderId)},
        {QStringLiteral("Position_OpenPrice"), openPrice},
        {QStringLiteral("Position_ClosePrice"), closePrice},
        {QStringLiteral("ClosePosition_CloseType"), closeReason},
        {QStringLiteral("Position_OpenTime"), TradeHistoryText::dateTime(openTime, zone)},
        {QStringLiteral("Position_CloseTime"), TradeHistoryText::dateTime(closeTime, zone)},
        {QStringLiteral("Deal_Lot"), volume},
        {QStringLiteral("Position_Detail_SLTPPrice"), TradeHistoryText::slTp(sl, tp)},
    };
}

PositionModel ClosePositionModel::toPositionModel() const
{
    PositionModel position;
    position.commission = commission;
    position.profit = profit;
    // Takes the swap back out of the profit: a profit of 10 with a swap of -2 gives 12.
    position.u_profitWithOutStorage = decimalCalculate(profit, DecimalOperation::subtract, storage);
    return position;
}
