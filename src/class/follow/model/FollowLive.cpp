/*
 * Matches market messages to a master order and passes the matching ones to its update methods,
 * which recompute the profit.
 */
#include "FollowLive.h"

namespace LiveTrade {

bool apply(FollowListModel &order, const LatestQuotationModel &quote)
{
    if (order.alreadyCloseAll || quote.s != order.symbol)
        return false;
    order.updatePrice(quote.a, quote.b);
    return true;
}

bool apply(FollowListModel &order, const LatestRateModel &rate)
{
    // An order without a profit currency is ruled out first, so an empty currency in a message
    // cannot match it.
    if (order.alreadyCloseAll || order.profitCurrency.isEmpty() || rate.c != order.profitCurrency)
        return false;
    order.updateRate(rate.a, rate.b);
    return true;
}

} // namespace LiveTrade
