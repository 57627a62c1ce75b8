#pragma once

#include "SandboxServer.h"

class ApiOperations;
class TradeOperations;

// The detail of one open position (closes and pending-order cancels are the order desk's).
class PositionOperations
{
public:
    PositionOperations(SandboxServer &server, const ApiOperations &api, TradeOperations &trade);

private:
    TradeOperations &m_trade;
};
