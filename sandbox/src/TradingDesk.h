#pragma once

#include "FollowOperations.h"
#include "HistoryOperations.h"
#include "OrderOperations.h"
#include "PositionOperations.h"
#include "TradeOperations.h"

// The broker's trading side as one piece: the accounts' books (orders, capital, positions), the order desk (closes,
// stop and pending edits, vouchers), position details, the closed-trade history that every close feeds and the
// copy-trading desk, whose copied orders go through the order desk.
struct TradingDesk
{
    TradingDesk(SandboxServer &server, const ApiOperations &api, const QuoteSimulator *simulator)
        : trade(server, api, simulator)
        , orders(server, api, trade)
        , positions(server, api, trade)
        , history(server, api, trade)
        , follow(server, api, trade)
    {}

    TradeOperations trade;
    OrderOperations orders;
    PositionOperations positions;
    HistoryOperations history;
    FollowOperations follow;
};
