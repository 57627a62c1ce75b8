#pragma once

#include "class/deposit/model/DepositChannelModel.h"

#include <optional>

// The last exchange rate received. It stays through a channel change and a failed request; only the reply to the
// newest request counts, and only for the channel that is current when it arrives: an earlier channel's late reply
// would show and pay another currency, an earlier amount's would put the old amount back in the field.
class DepositRateState
{
public:
    const std::optional<DepositChannelRateModel> &rate() const { return m_rate; }

    // A request goes out: its token, for accept.
    int requestStarted() { return ++m_newest; }
    // Whether the reply to request token for requestedChannelId is taken, given the channel now current.
    bool accept(int token, const QString &requestedChannelId, const std::optional<DepositChannelModel> &current,
                const DepositChannelRateModel &reply)
    {
        if (token != m_newest || !current || current->id != requestedChannelId)
            return false;
        m_rate = reply;
        return true;
    }

private:
    std::optional<DepositChannelRateModel> m_rate;
    int m_newest = 0;
};
