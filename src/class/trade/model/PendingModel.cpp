#include "PendingModel.h"

#include "TradeDecimals.h"

#include "extension/Decimal.h"

void PendingModel::finishDecoding()
{
    TradeDecimals::normalize(currentPrice);
    u_limitLevelPrice = TradeDecimals::limitLevelPrice(limitLevel, tickSize);
}

void PendingModel::updatePrice(const QString &ask, const QString &bid)
{
    const QString price = direction == QLatin1String("BUY") ? ask : bid;
    if (price == currentPrice)
        return;
    // An empty old price reads as 0, like every empty operand, so the first price is a rise.
    const Decimal next = TradeDecimals::value(price);
    const Decimal old = TradeDecimals::value(currentPrice);
    if (next > old)
        u_riseType = RiseType::increase;
    else if (next < old)
        u_riseType = RiseType::decrease;
    else
        u_riseType = RiseType::hold;
    currentPrice = price;
}
