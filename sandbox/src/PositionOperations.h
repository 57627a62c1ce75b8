#pragma once

#include "SandboxServer.h"

class ApiOperations;
class TradeOperations;

// What a user does with open positions and pending orders: the detail of a position, closing all or part of it at
// the current price (its profit goes into the balance), and cancelling a pending order.
class PositionOperations
{
public:
    PositionOperations(SandboxServer &server, const ApiOperations &api, TradeOperations &trade);

private:
    TradeOperations &m_trade;
};
