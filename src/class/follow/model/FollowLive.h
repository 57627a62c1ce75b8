#pragma once

#include "FollowListModel.h"

#include "network/socket/LatestQuotationModel.h"
#include "network/socket/LatestRateModel.h"

// How a holder's copy of a master order follows the market channel. Each returns whether the message was the
// order's (the holder then redraws, also when nothing changed). An order closed completely follows nothing.
namespace LiveTrade {

// A quote of the order's symbol: the closing side becomes the current price.
bool apply(FollowListModel &order, const LatestQuotationModel &quote);
// A rate of the order's profit currency (the pair that converts its profit, never its symbol).
bool apply(FollowListModel &order, const LatestRateModel &rate);

} // namespace LiveTrade
