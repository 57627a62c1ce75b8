#pragma once

#include "network/model/TranscationSubmitModel.h"

#include <QString>

#include <optional>

// What the order popup knows when the user taps its submit button.
struct OrderEntryCheck
{
    bool tradeOpen = true;
    // No fresh tick since the quote channel dropped: the price shown may be gone.
    bool priceStale = false;
    QString volumeSize;
    // A switched-on stop must hold a value: an emptied field would send the order without it.
    bool takeProfitOn = false;
    bool stopLossOn = false;
    // Whether each editing row holds an acceptable value (rows that are not shown count as unacceptable).
    bool takeProfitAcceptable = false;
    bool stopLossAcceptable = false;
    bool pendingAcceptable = false;
};

enum class OrderVerdict {
    accepted,
    marketClosed,
    stalePrice,
    invalidLots,
    invalidTakeProfit,
    invalidStopLoss,
    invalidPendingPrice,
};

// The checks of a cash order, in the order the user meets them: closed market, stale price, lots, take profit,
// stop loss, pending price. The first failure wins.
OrderVerdict validateOrder(const TranscationSubmitModel &model, const OrderEntryCheck &check);

// The stop rows of any popup: a stop that is on (or carries a level) needs an acceptable value; take profit is
// checked first. accepted when both pass.
OrderVerdict validateStops(bool takeProfitOn, bool takeProfitAcceptable, bool stopLossOn, bool stopLossAcceptable);

// The text key shown for a refused order; empty for accepted and closed-market verdicts.
QString orderVerdictTextKey(OrderVerdict verdict);

// The price a market order carries: the bid for a buy, the ask for a sell (what the server expects).
QString submitPrice(const CommonTranscationType &type, const QString &ask, const QString &bid);

// The margin as shown: "$" after a leading minus ("-$3", "$10.8").
QString prefixedAmount(const QString &amount);

// The closed-market notice's text for the next opening time (seconds or milliseconds since 1970), in the device's
// time zone: "Opening time:2024-03-04 14:00:00" and "(GMT+8)" below. Empty for 0: nothing to tell.
QString marketClosedText(double nextOpenTime);
