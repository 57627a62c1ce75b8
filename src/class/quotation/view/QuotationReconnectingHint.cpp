/*
 * Listens to the shared quotation socket while the hint exists and passes channel-wide stale
 * changes on to setReconnecting.
 */
#include "QuotationReconnectingHint.h"

#include "network/socket/QuotationSocket.h"

QuotationReconnectingHint::QuotationReconnectingHint(Style style, QWidget *parent)
    : ReconnectingHintView(style, parent)
{
    m_listener = QuotationSocket::shared().addListener(this);
    // Picks up a stale state that already holds at creation.
    setReconnecting(QuotationSocket::shared().isStale());
}

QuotationReconnectingHint::~QuotationReconnectingHint()
{
    m_listener.reset();
}

void QuotationReconnectingHint::quotationStaleChanged(const QString &symbolCode, bool stale)
{
    // A change that names a symbol is ignored.
    if (symbolCode.isEmpty())
        setReconnecting(stale);
}
