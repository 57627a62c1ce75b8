/*
 * Keeps a master order's live figures in step with its inputs. Decoding, a new quote and a new
 * rate all end in updatePriceChange, which works out the move since opening and passes on to
 * updateProfit.
 */
#include "FollowListModel.h"

#include "class/trade/model/TradeDecimals.h"

void FollowListModel::didDecode()
{
    TradeDecimals::normalize(openPrice);
    // Replaces any current price the server sent with the side the order would close at;
    // updatePriceChange comes last because it reads the prices prepared here.
    currentPrice = isBuy() ? bidPrice : askPrice;
    TradeDecimals::normalize(currentPrice);
    TradeDecimals::normalize(profit);
    TradeDecimals::normalize(profitPercent);
    u_limitLevelPrice = TradeDecimals::limitLevelPrice(limitLevel, tickSize);
    updatePriceChange();
}

void FollowListModel::updatePrice(const QString &ask, const QString &bid)
{
    const QString &price = isBuy() ? bid : ask;
    // The texts are compared, not the numbers: "1.20" after "1.2" counts as a new price.
    if (price == currentPrice)
        return;
    currentPrice = price;
    updatePriceChange();
}

void FollowListModel::updateRate(const QString &ask, const QString &bid)
{
    askExchangeRate = ask;
    bidExchangeRate = bid;
    updatePriceChange();
}

void FollowListModel::updatePriceChange()
{
    const Decimal open = TradeDecimals::value(openPrice);
    const Decimal change = TradeDecimals::value(currentPrice) - open;
    u_priceChange = change.toString();
    u_priceCompareResult = change.isNaN() || change.isZero() ? 0 : (change.isNegative() ? -1 : 1);
    // Without an opening price there is no move to value: the server's profit stays.
    if (openPrice.toDouble() == 0)
        return;
    // Opened at 1.2000 and now at 1.2060, the change is 0.0060 and the rate 0.0060 x 100 / 1.2000
    // = 0.5 percent.
    u_priceChangeRate = Decimal::quotient(change * Decimal(100), open, 2, Decimal::RoundingMode::Plain).toString();
    updateProfit();
}

void FollowListModel::updateProfit()
{
    if (u_priceChange.isEmpty() || direction.isEmpty() || askExchangeRate.isEmpty())
        return;
    const Decimal change = TradeDecimals::value(u_priceChange);
    const Decimal signedChange = isBuy() ? change : change * Decimal(-1);
    // A loss converts with the ask rate; a gain or no move with the bid rate.
    const Decimal rate = signedChange.toDouble() < 0 ? TradeDecimals::value(askExchangeRate) : TradeDecimals::value(bidExchangeRate);
    // A sell of 2 lots of 100000 falling by 0.0050 has a signed change of +0.0050; at a bid rate
    // of 1 that is 1000. A commission of 7 leaves 993, and a storage of -3 makes the profit 990.
    const Decimal gross = signedChange * TradeDecimals::value(lots()) * TradeDecimals::value(contractSize) * rate;
    const Decimal withoutStorage = gross.rounded(2, Decimal::RoundingMode::Plain) - TradeDecimals::value(commission);
    u_profitWithOutStorage = withoutStorage.toString();
    profit = (withoutStorage + TradeDecimals::value(storage)).toString();
}
