#pragma once

#include "LatestQuotationModel.h"
#include "LatestRateModel.h"

#include <QString>

// A quote listener. Registration returns a QuotationListenerHandle; keep it as a member so that the entry goes
// away with the listener.
class QuotationWebSocketDelegate
{
public:
    virtual ~QuotationWebSocketDelegate() = default;
    // After each connection result, and at once when an established connection drops (connected false).
    virtual void socketConnectionChanged(bool connected, const QString &error)
    {
        Q_UNUSED(connected);
        Q_UNUSED(error);
    }
    // Prices shown may no longer be live. stale true with an empty symbol code: the connection is down, every
    // price is stale. stale false with an empty code: the first fresh tick since then; with a symbol code: that
    // symbol's first fresh tick (sent just before its quotation). QuotationSocket::isStale answers the same.
    virtual void quotationStaleChanged(const QString &symbolCode, bool stale)
    {
        Q_UNUSED(symbolCode);
        Q_UNUSED(stale);
    }
    virtual void didReceiveLatestQuotation(const LatestQuotationModel &model) { Q_UNUSED(model); }
    virtual void didReceiveLatestRate(const LatestRateModel &model) { Q_UNUSED(model); }
};
