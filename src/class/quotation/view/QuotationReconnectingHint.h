#pragma once

#include "base/view/ReconnectingHintView.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

// The "reconnecting" hint of a whole quote screen: shown from the market channel's drop (or failed attempt) until
// its first fresh tick. Rows whose own first tick is still to come stay grey after that, without the hint: the
// connection is back, only their price is not yet.
class QuotationReconnectingHint : public ReconnectingHintView, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    explicit QuotationReconnectingHint(Style style, QWidget *parent = nullptr);
    ~QuotationReconnectingHint() override;

    void quotationStaleChanged(const QString &symbolCode, bool stale) override;

private:
    QuotationListenerHandle m_listener;
};
