/*
 * Passes each call from the page's script on as a signal.
 */
#include "WebBridgeTransport.h"

void WebBridgeTransport::postMessage(const QString &name, const QVariant &body)
{
    Q_EMIT messageReceived(name, body);
}
