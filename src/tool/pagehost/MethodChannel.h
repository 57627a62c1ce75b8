#pragma once

#include "tool/pagehost/MethodCall.h"
#include "tool/pagehost/MethodResult.h"

#include <QObject>

#include <functional>

// A named channel over which an embedded page calls the native side. Calls arrive with their argument as JSON
// text; answers go back through the call's sink, always later on the event loop, never inside receive().
class MethodChannel : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const MethodCall &, MethodResult)>;

    explicit MethodChannel(const QString &name, QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setMethodCallHandler(Handler handler) { m_handler = std::move(handler); }

    // Decodes and dispatches one call. Without a handler, or with an argument that is not JSON, the call is
    // answered at once (notImplemented, error "bad-arguments").
    void receive(const QString &method, const QByteArray &argumentsJson, MethodResult::Sink sink);

private:
    QString m_name;
    Handler m_handler;
};
