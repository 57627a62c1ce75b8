/*
 * Sends shell requests through ORVNetworkProvider and makes sure the caller's completion runs at
 * most once per request. send() puts the completion in a State shared by the transport callback,
 * the finish closure and the returned ProviderTask. Whichever of them ends the request swaps the
 * completion for nullptr before calling it, so a later ending finds nothing to call. State has no
 * lock, so all of this has to run on one thread.
 */
#include "OrvShellApi.h"

#include "network/ORVNetworkProvider.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace {

// A cancelled request completes once, quietly, with the cancelled code: the user asked for nothing to happen, so
// the reply road (which toasts transport errors) never sees it.
class ProviderTask : public ShellTask
{
public:
    struct State
    {
        ShellApi::Completion completion;
        ORVNetworkProvider::Handle handle;
    };

    // Dropping the task does not cancel the request, since only cancel() takes the completion
    // away.
    explicit ProviderTask(std::shared_ptr<State> state)
        : m_state(std::move(state))
    {}
    void cancel() override
    {
        // Taken before the transport is cancelled, so a callback that the abort triggers finds no
        // completion and returns. A second cancel(), or one after the reply, stops at the check
        // below.
        ShellApi::Completion completion = std::exchange(m_state->completion, nullptr);
        if (!completion)
            return;
        m_state->handle.cancel();
        // Posted to the event loop so that the completion never runs inside the caller's own
        // cancel() call. The closure holds its own copy and does not need the task to stay alive.
        QTimer::singleShot(0, QCoreApplication::instance(), [completion] {
            completion(ShellReply{ShellReply::cancelledCode, QString(), {}});
        });
    }

private:
    std::shared_ptr<State> m_state;
};

// A missing parameter reads as an empty string.
QString text(const ShellRequest &request, const char *name)
{
    return request.parameters.value(QLatin1String(name)).toString();
}

// Splits the comma-separated "keys" parameter and drops empty parts: "a,,b" gives a and b, and a
// missing parameter gives an empty list.
QStringList keys(const ShellRequest &request)
{
    return text(request, "keys").split(u',', Qt::SkipEmptyParts);
}

} // namespace

ORVNetwork OrvShellApi::target(const ShellRequest &request)
{
    switch (request.operation) {
    case ShellOperation::startApp:
        return ORVNetwork::startApp();
    case ShellOperation::userRegion:
        return ORVNetwork::userRegion();
    case ShellOperation::serviceSupport:
        return ORVNetwork::serviceSupport();
    case ShellOperation::frontConfig:
        return ORVNetwork::frontConfig(keys(request));
    case ShellOperation::frontConfigText:
        return ORVNetwork::frontConfigText(keys(request));
    case ShellOperation::commonSwitchs:
        return ORVNetwork::commonSwitchs(text(request, "types"));
    case ShellOperation::updateCommonSwitch:
        // The fallbacks only satisfy the types here: send() turns away an unknown type or status
        // before it calls target().
        return ORVNetwork::updateCommonSwitch(
            commonSwitchTypeFromRaw(text(request, "type")).value_or(CommonSwitchType::autoFollow),
            commonSwitchStatusFromRaw(text(request, "status")).value_or(CommonSwitchStatus::disable));
    case ShellOperation::depositActivity:
        return ORVNetwork::depositActivity();
    case ShellOperation::withdrawChannel:
        return ORVNetwork::withdrawChannel();
    case ShellOperation::updateFCMToken:
        return ORVNetwork::updateFCMToken(text(request, "token"));
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return ORVNetwork::startApp();
}

std::shared_ptr<ShellTask> OrvShellApi::send(const ShellRequest &request, Completion completion)
{
    auto state = std::make_shared<ProviderTask::State>();
    state->completion = std::move(completion);
    // Each ending takes the completion, so the request completes once whichever comes first.
    auto finish = [state](const ShellReply &reply) {
        if (ShellApi::Completion done = std::exchange(state->completion, nullptr))
            done(reply);
    };
    // A switch update must name a known switch and state; anything else would change the wrong switch.
    if (request.operation == ShellOperation::updateCommonSwitch &&
        (!commonSwitchTypeFromRaw(text(request, "type")) || !commonSwitchStatusFromRaw(text(request, "status")))) {
        // Deferred so that the caller holds the task before its completion runs. A cancel() made
        // in between takes the completion first, and finish then does nothing.
        QTimer::singleShot(0, QCoreApplication::instance(), [finish]() {
            finish(ShellReply{static_cast<int>(ORVNetwork::InvalidRequestCode), QString(), {}});
        });
        return std::make_shared<ProviderTask>(state);
    }
    const ORVNetwork target = OrvShellApi::target(request);
    ResponseHandler<CommonResponse> handler = [finish](const ResponseData<CommonResponse> &data, qint64 code,
                                                       const QString &msg) {
        // For a kind other than Envelope or Data, the data stays a null QJsonValue and only code
        // and msg tell the outcome.
        ShellReply reply;
        reply.code = static_cast<int>(code);
        reply.msg = msg;
        if (data.kind == ResponseData<CommonResponse>::Kind::Envelope)
            reply.data = data.envelope.data;
        else if (data.kind == ResponseData<CommonResponse>::Kind::Data)
            reply.data = data.data;
        finish(reply);
    };
    // The handle is kept in the shared state because cancel() needs it to abort the transfer.
    state->handle = ORVNetworkProvider::send(target, [state, target, handler](const TransportResult &result) {
        // Cancelled: already completed, and the aborted reply is nothing to report.
        if (!state->completion)
            return;
        ORVNetwork::handleResponse<CommonResponse>(result, target, true, handler);
    });
    return std::make_shared<ProviderTask>(state);
}
