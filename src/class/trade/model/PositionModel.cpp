#include "PositionModel.h"

#include "TradeDecimals.h"

#include <QStringList>

using TradeDecimals::value;

namespace {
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
} // namespace

void PositionModel::finishDecoding()
{
    TradeDecimals::normalize(openPrice);
    TradeDecimals::normalize(currentPrice);
    TradeDecimals::normalize(profit);
    u_limitLevelPrice = TradeDecimals::limitLevelPrice(limitLevel, tickSize);
    splitRange(slPointRange, u_slPointMin, u_slPointMax);
    splitRange(tpPointRange, u_tpPointMin, u_tpPointMax);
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

void PositionModel::updatePriceChange()
{
    const Decimal open = value(openPrice);
    const Decimal change = value(currentPrice) - open;
    u_priceChange = change.toString();
    u_priceCompareResult = change.isNaN() || change.isZero() ? 0 : (change.isNegative() ? -1 : 1);
    Decimal rate;
    if (!open.isZero() && !open.isNaN())
        rate = (change / open).rounded(4, Decimal::RoundingMode::Plain);
    // The rounded rate has at most 4 decimals, so its reading as a real number is exact enough for 2 places.
    const double percent = rate.isNaN() ? 0.0 : rate.toDouble() * 100;
    u_priceChangeRate = QString::number(percent, 'f', 2) + QLatin1Char('%');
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
    const QString &rate = losing ? profitAskExchangeRate : profitBidExchangeRate;
    const Decimal gross = signedChange * value(volume) * value(contractSize) * value(rate);
    const Decimal withoutStorage = gross.rounded(2, Decimal::RoundingMode::Plain) - value(commission);
    u_profitWithOutStorage = withoutStorage.toString();
    profit = (withoutStorage + value(storage)).toString();
}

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
