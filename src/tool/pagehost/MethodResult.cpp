/*
 * Keeps the sink and the answered flag in one shared state, through which each kind of answer
 * passes, so the flag holds across all copies of a result.
 */
#include "MethodResult.h"

struct MethodResult::State
{
    Sink sink;
    bool answered = false;

    void send(const Reply &reply)
    {
        if (answered)
            return;
        // Set before the sink runs, so an answer given from inside the sink is ignored.
        answered = true;
        if (sink)
            sink(reply);
    }

    // Runs when the last copy goes; after an earlier answer, send does nothing.
    ~State() { send(Reply{Reply::Kind::error, QStringLiteral("The call was dropped"), QStringLiteral("no-reply")}); }
};

MethodResult::MethodResult(Sink sink)
    : d(std::make_shared<State>())
{
    d->sink = std::move(sink);
}

void MethodResult::success(const std::optional<QString> &value)
{
    d->send(Reply{Reply::Kind::success, value, {}});
}

void MethodResult::error(const QString &code, const QString &message)
{
    d->send(Reply{Reply::Kind::error, message, code});
}

void MethodResult::notImplemented()
{
    d->send(Reply{Reply::Kind::notImplemented, std::nullopt, {}});
}

bool MethodResult::isAnswered() const
{
    return d->answered;
}
