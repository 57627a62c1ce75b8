#pragma once

#include "class/deposit/model/DepositChannelModel.h"

#include <optional>

// The exchange rate of the current channel. A channel change drops the rate at once, and a reply counts only when
// it answers a request for the channel that is current when it arrives: an earlier channel's late reply would show
// and pay another currency.
class DepositRateState
{
public:
    const std::optional<DepositChannelRateModel> &rate() const { return m_rate; }

    void channelChanged() { m_rate.reset(); }
    // Whether a reply to a request for requestedChannelId is taken, given the channel now current.
    bool accept(const QString &requestedChannelId, const std::optional<DepositChannelModel> &current,
                const DepositChannelRateModel &reply)
    {
        if (!current || current->id != requestedChannelId)
            return false;
        m_rate = reply;
        return true;
    }

private:
    std::optional<DepositChannelRateModel> m_rate;
};
