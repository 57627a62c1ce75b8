#pragma once

#include "PendingModel.h"
#include "PositionModel.h"

#include "network/socket/LatestQuotationModel.h"
#include "network/socket/LatestRateModel.h"

// How a screen's own copy of a record follows the market channel. Each returns whether the message was the
// record's (the screen then redraws, also when nothing changed).
namespace LiveTrade {

// A quote of the position's symbol: the closing side becomes the current price.
bool apply(PositionModel &position, const LatestQuotationModel &quote);
// A rate of the position's profit currency: new rates, then change and profit again.
bool apply(PositionModel &position, const LatestRateModel &rate);
// A quote of the order's symbol: the executing side and its direction of change.
bool apply(PendingModel &pending, const LatestQuotationModel &quote);
// A rate of the order's profit currency, once the symbol's terms told it; before that rates are not the order's.
bool apply(PendingModel &pending, const LatestRateModel &rate);

} // namespace LiveTrade
