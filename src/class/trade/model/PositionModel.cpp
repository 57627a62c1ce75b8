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
    const Decimal change = value(currentPrice) - value(openPrice);
    u_priceChange = change.toString();
    u_priceCompareResult = change.isNaN() || change.isZero() ? 0 : (change.isNegative() ? -1 : 1);
    const Decimal open = value(openPrice);
    Decimal rate;
    if (!open.isZero() && !open.isNaN())
        rate = (change / open).rounded(4, Decimal::RoundingMode::Plain);
    bool ok = false;
    double percent = rate.toString().toDouble(&ok) * 100;
    if (!ok)
        percent = 0;
    u_priceChangeRate = QString::number(percent, 'f', 2) + QLatin1Char('%');
    updateProfit();
}

void PositionModel::updateProfit()
{
    if (u_priceChange.isEmpty() || direction.isEmpty() || profitAskExchangeRate.isEmpty())
        return;
    Decimal signedChange = value(u_priceChange);
    if (!isBuy())
        signedChange = signedChange * Decimal(-1);
    bool ok = false;
    const double reading = signedChange.toString().toDouble(&ok);
    const QString &rate = ok && reading < 0 ? profitAskExchangeRate : profitBidExchangeRate;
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
