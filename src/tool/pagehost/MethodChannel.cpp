/*
 * Turns a page's raw call into a handler call: the sink is wrapped in a one-shot result first, so
 * parse failures, a missing handler and the handler itself all answer along the same deferred
 * path.
 */
#include "MethodChannel.h"

#include "tool/bridge/CompactJson.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

MethodChannel::MethodChannel(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{}

void MethodChannel::receive(const QString &method, const QByteArray &argumentsJson, MethodResult::Sink sink)
{
    // Answers are posted, so the page never sees its reply before its call has returned.
    MethodResult result([sink = std::move(sink)](const MethodResult::Reply &reply) {
        if (!QCoreApplication::instance())
            return;
        // The timer is tied to the application, not to this channel, and holds its own copy of the
        // sink, so a posted answer is delivered even if the channel is destroyed first.
        QTimer::singleShot(0, QCoreApplication::instance(), [sink, reply] {
            if (sink)
                sink(reply);
        });
    });
    // A blank argument is read as null, so a call without one reaches the handler instead of
    // failing as bad JSON.
    const QByteArray json = argumentsJson.trimmed().isEmpty() ? QByteArray("null") : argumentsJson;
    const std::optional<QVariant> arguments = CompactJson::read(json);
    if (!arguments) {
        result.error(QStringLiteral("bad-arguments"), QStringLiteral("The argument is not JSON"));
        return;
    }
    if (!m_handler) {
        result.notImplemented();
        return;
    }
    m_handler(MethodCall{method, *arguments}, result);
}
