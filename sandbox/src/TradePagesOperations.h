#pragma once

#include "SandboxServer.h"
#include "TradeOperations.h"

class ApiOperations;
class CommunityOperations;

// What the page module's trading pages ask beside the copy-trading desk and the community data: the days of the
// profit ranking's menu, the user's own entry of today's ranking and the trading account's statistics, both read
// from the master record. Answers the statistics only for the user's own trading account id.
class TradePagesOperations
{
public:
    TradePagesOperations(SandboxServer &server, const ApiOperations &api, const CommunityOperations &community,
                         TradeOperations &trade, TradeOperations::UserOf userOf = {});

private:
    SandboxReply statistic(const SandboxRequest &request);
    SandboxReply ownRanking(const SandboxRequest &request) const;

    const ApiOperations &m_api;
    const CommunityOperations &m_community;
    TradeOperations &m_trade;
    TradeOperations::UserOf m_userOf;
};
