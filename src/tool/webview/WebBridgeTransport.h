#pragma once

#include <QObject>
#include <QVariant>

// The object the injected script talks to over QWebChannel: every message handler of the page ends here.
class WebBridgeTransport : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void postMessage(const QString &name, const QVariant &body);

Q_SIGNALS:
    void messageReceived(const QString &name, const QVariant &body);
};
