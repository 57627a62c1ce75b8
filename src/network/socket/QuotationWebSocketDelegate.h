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
    virtual void socketConnectionChanged(bool connected, const QString &error)
    {
        Q_UNUSED(connected);
        Q_UNUSED(error);
    }
    virtual void didReceiveLatestQuotation(const LatestQuotationModel &model) { Q_UNUSED(model); }
    virtual void didReceiveLatestRate(const LatestRateModel &model) { Q_UNUSED(model); }
};
