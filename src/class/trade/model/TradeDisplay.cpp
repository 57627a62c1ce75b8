/*
 * Turns position, pending order and account figures into the texts the trade screens show. Amounts
 * are read through TradeDecimals, so empty and unreadable texts are handled as in the profit
 * calculation, and the row builders combine the small text helpers. Nothing here keeps state.
 */
#include "TradeDisplay.h"

#include "PendingModel.h"
#include "PositionModel.h"
#include "TradeDecimals.h"

#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"

#include <QDateTime>

namespace TradeDisplay {

QString profitText(const QString &profit)
{
    Decimal value = TradeDecimals::value(profit);
    // Replaced before rounding, so an unreadable profit follows the same path as zero.
    if (value.isNaN())
        value = Decimal();
    value = value.rounded(2, Decimal::RoundingMode::Plain);
    // A loss that rounds away is no loss: "-$0" would read as one.
    if (value.isZero())
        value = Decimal();
    return prefixedAmount(value.toString(), QStringLiteral("$"));
}

bool isRise(const QString &value)
{
    const Decimal number = TradeDecimals::value(value);
    return !number.isNaN() && !number.isZero() && !number.isNegative();
}

QString stopText(const QString &price)
{
    // Only an empty text means no stop; "0" is written as it stands.
    return price.isEmpty() ? QStringLiteral("--") : price;
}

QString stopPairText(const QString &sl, const QString &tp)
{
    // An empty sl with a tp of 1.2 gives "--/1.2".
    return stopText(sl) + QLatin1Char('/') + stopText(tp);
}

QString signedText(const QString &text)
{
    // The minus is looked for anywhere in the text, and zero counts as unsigned: "0" becomes "+0".
    return text.contains(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

QString timeText(double milliseconds, const QTimeZone &zone)
{
    // The cast drops any fraction of a millisecond.
    return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

CapitalTexts capitalTexts(const std::optional<CapitalModel> &capital)
{
    if (!capital) {
        const QString none = QStringLiteral("--");
        return {none, none, none, none, none};
    }
    const QString dollar = QStringLiteral("$");
    // CapitalTexts is filled by position, so this order must match its members; a swap would still
    // compile, as all five are strings.
    return {prefixedAmount(capital->equity, dollar), prefixedAmount(capital->floatProfitLoss, dollar),
            prefixedAmount(capital->margin, dollar), prefixedAmount(capital->freeMargin, dollar),
            capital->marginLevel + QLatin1Char('%')};
}

Rows positionRows(const PositionModel &p, const QTimeZone &zone)
{
    // The list order is the order of the rows, and the first text of each pair is a key, not yet a
    // title.
    return {{QStringLiteral("Position_OrderNo"), QString::number(p.orderId)},
            {QStringLiteral("Position_Detail_SLTPPrice"), stopPairText(p.sl, p.tp)},
            {QStringLiteral("Deal_Lot"), p.volume},
            {QStringLiteral("Position_OpenTime"), timeText(p.openTime, zone)},
            {QStringLiteral("Position_OpenReason"), p.openReason},
            {QStringLiteral("Capital_Margin"), formatAmountAsCurrency(p.margin)}};
}

Rows pendingRows(const PendingModel &p, const QTimeZone &zone)
{
    // A pending order has no open reason or margin to show, and its own time stands under the open
    // time key.
    return {{QStringLiteral("Position_OrderNo"), QString::number(p.orderId)},
            {QStringLiteral("Position_Detail_SLTPPrice"), stopPairText(p.sl, p.tp)},
            {QStringLiteral("Deal_Lot"), p.volume},
            {QStringLiteral("Position_OpenTime"), timeText(p.time, zone)}};
}

QString directionKey(const QString &direction)
{
    return direction == QLatin1String("BUY") ? QStringLiteral("Deal_Buy") : QStringLiteral("Deal_Sell");
}

} // namespace TradeDisplay
