#include "OrvShellApi.h"

#include "network/ORVNetworkProvider.h"

#include <QTimer>

namespace {

class ProviderTask : public ShellTask
{
public:
    explicit ProviderTask(ORVNetworkProvider::Handle handle)
        : m_handle(std::move(handle))
    {}
    void cancel() override { m_handle.cancel(); }

private:
    ORVNetworkProvider::Handle m_handle;
};

QString text(const ShellRequest &request, const char *name)
{
    return request.parameters.value(QLatin1String(name)).toString();
}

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
    return ORVNetwork::startApp();
}

std::shared_ptr<ShellTask> OrvShellApi::send(const ShellRequest &request, Completion completion)
{
    // A switch update must name a known switch and state; anything else would change the wrong switch.
    if (request.operation == ShellOperation::updateCommonSwitch &&
        (!commonSwitchTypeFromRaw(text(request, "type")) || !commonSwitchStatusFromRaw(text(request, "status")))) {
        QTimer::singleShot(0, [completion]() {
            if (completion)
                completion(ShellReply{static_cast<int>(ORVNetwork::InvalidRequestCode), QString(), {}});
        });
        return std::make_shared<ProviderTask>(ORVNetworkProvider::Handle());
    }
    ResponseHandler<CommonResponse> handler = [completion](const ResponseData<CommonResponse> &data, qint64 code,
                                                           const QString &msg) {
        ShellReply reply;
        reply.code = static_cast<int>(code);
        reply.msg = msg;
        if (data.kind == ResponseData<CommonResponse>::Kind::Envelope)
            reply.data = data.envelope.data;
        else if (data.kind == ResponseData<CommonResponse>::Kind::Data)
            reply.data = data.data;
        if (completion)
            completion(reply);
    };
    return std::make_shared<ProviderTask>(ORVNetworkProvider::request<CommonResponse>(target(request), handler));
}
