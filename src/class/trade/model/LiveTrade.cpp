/*
 * Routes one live quote or exchange rate into a position or a pending order if it belongs there.
 * The result tells the caller whether the record matched; on false nothing has been changed.
 */
#include "LiveTrade.h"

namespace LiveTrade {

bool apply(PositionModel &position, const LatestQuotationModel &quote)
{
    // The empty test keeps a record without a symbol from matching a quote that has none either.
    if (position.symbol.isEmpty() || quote.s != position.symbol)
        return false;
    position.updatePrice(quote.a, quote.b);
    return true;
}

bool apply(PositionModel &position, const LatestRateModel &rate)
{
    if (position.profitCurrency.isEmpty() || rate.c != position.profitCurrency)
        return false;
    position.profitAskExchangeRate = rate.a;
    position.profitBidExchangeRate = rate.b;
    // Runs after both rates are stored, so it never sees one new and one old rate.
    position.updatePriceChange();
    return true;
}

bool apply(PendingModel &pending, const LatestQuotationModel &quote)
{
    if (pending.symbol.isEmpty() || quote.s != pending.symbol)
        return false;
    pending.updatePrice(quote.a, quote.b);
    return true;
}

bool apply(PendingModel &pending, const LatestRateModel &rate)
{
    if (pending.u_profitCurrency.isEmpty() || rate.c != pending.u_profitCurrency)
        return false;
    // For a pending order the rates are only stored; no recalculation follows here, unlike for a
    // position.
    pending.profitAskExchangeRate = rate.a;
    pending.profitBidExchangeRate = rate.b;
    return true;
}

} // namespace LiveTrade
