/*
 * Derives a position's price change, percentage and profit from its decimal texts. Decoding and
 * both quote overloads end in updatePriceChange, which passes the change on to updateProfit; a new
 * rate needs only updateProfit. The results are stored as texts, while u_readings keeps the parsed
 * inputs between calls.
 */
#include "PositionModel.h"

#include "TradeDecimals.h"

#include <QStringList>

using TradeDecimals::value;

namespace {
// "10-200" gives 10 and 200. A text without exactly two parts, such as "-5-10" with its three,
// leaves min and max as they were.
void splitRange(const QString &range, QString &min, QString &max)
{
    if (range.isEmpty())
        return;
    const QStringList parts = range.split(QLatin1Char('-'));
    if (parts.size() != 2)
        return;
    min = parts.at(0);
    max = parts.at(1);
}
// A rate rounded to 4 places as a percentage with exactly 2 ("0.0011" -> "0.11%"); not-a-number reads "0.00%".
QString percentText(const Decimal &rate)
{
    QString text = rate.isNaN() ? QStringLiteral("0") : (rate * Decimal(100)).toString();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype places = point < 0 ? 0 : text.size() - point - 1;
    if (point < 0)
        text += QLatin1Char('.');
    // Pads the shortest form: a rate of 0.005 becomes "0.5" and then "0.50".
    for (qsizetype i = places; i < 2; ++i)
        text += QLatin1Char('0');
    return text + QLatin1Char('%');
}
} // namespace

void PositionModel::finishDecoding()
{
    TradeDecimals::normalize(openPrice);
    TradeDecimals::normalize(currentPrice);
    TradeDecimals::normalize(profit);
    u_limitLevelPrice = TradeDecimals::limitLevelPrice(limitLevel, tickSize);
    splitRange(slPointRange, u_slPointMin, u_slPointMax);
    splitRange(tpPointRange, u_tpPointMin, u_tpPointMax);
    // Comes last because it works on the normalised prices. It replaces the decoded profit if
    // updateProfit has the inputs it needs.
    updatePriceChange();
}

void PositionModel::updatePrice(const QString &ask, const QString &bid)
{
    const QString &price = isBuy() ? bid : ask;
    if (price == currentPrice)
        return;
    currentPrice = price;
    updatePriceChange();
}

void PositionModel::updatePrice(const QString &ask, const Decimal &askValue, const QString &bid,
                                const Decimal &bidValue)
{
    const bool buy = isBuy();
    const QString &price = buy ? bid : ask;
    if (price == currentPrice)
        return;
    currentPrice = price;
    // Stores the reading with its text, so the call below finds it and does not parse again.
    u_readings.current.keep(price, buy ? bidValue : askValue);
    updatePriceChange();
}

void PositionModel::updatePriceChange()
{
    const Decimal &open = u_readings.open.of(openPrice);
    const Decimal change = u_readings.current.of(currentPrice) - open;
    u_priceChange = change.toString();
    u_priceCompareResult = change.isNaN() || change.isZero() ? 0 : (change.isNegative() ? -1 : 1);
    Decimal rate;
    // Without a usable open price there is no division and the rate stays 0. From 1.1 to 1.1012
    // the change 0.0012 gives 0.00109, rounded to 0.0011, so "0.11%".
    if (!open.isZero() && !open.isNaN())
        rate = Decimal::quotient(change, open, 4, Decimal::RoundingMode::Plain);
    u_priceChangeRate = percentText(rate);
    updateProfit(change);
}

void PositionModel::updateProfit()
{
    updateProfit(value(u_priceChange));
}

void PositionModel::updateProfit(const Decimal &change)
{
    if (u_priceChange.isEmpty() || direction.isEmpty() || profitAskExchangeRate.isEmpty())
        return;
    const Decimal signedChange = isBuy() ? change : change * Decimal(-1);
    // A loss converts with the ask rate; a gain, no change or an unreadable change with the bid rate.
    const bool losing = !signedChange.isNaN() && !signedChange.isZero() && signedChange.isNegative();
    const Decimal &rate =
        losing ? u_readings.askRate.of(profitAskExchangeRate) : u_readings.bidRate.of(profitBidExchangeRate);
    // For a buy with change 0.0012, volume 2, contract size 100000 and rate 1 this is 240;
    // commission 5 leaves 235, and storage -1.5 makes the profit 233.5.
    const Decimal gross = signedChange * u_readings.volume.of(volume) * u_readings.contractSize.of(contractSize) * rate;
    const Decimal withoutStorage =
        gross.rounded(2, Decimal::RoundingMode::Plain) - u_readings.commission.of(commission);
    u_profitWithOutStorage = withoutStorage.toString();
    const Decimal total = withoutStorage + u_readings.storage.of(storage);
    profit = total.toString();
    // Lets profitValue answer without parsing the text just written.
    u_readings.profit.keep(profit, total);
}

// True once the price is nearer to a set tp or sl than to the open price. From 100 towards a tp of
// 110, 105 is not enough (5 > 5 fails) but 106 is (6 > 4).
bool PositionModel::isStopLevelReached() const
{
    if (tp.isEmpty() && sl.isEmpty())
        return false;
    const Decimal movement = value(u_priceChange).abs();
    if (!tp.isEmpty() && movement > (value(currentPrice) - value(tp)).abs())
        return true;
    if (!sl.isEmpty() && movement > (value(currentPrice) - value(sl)).abs())
        return true;
    return false;
}
