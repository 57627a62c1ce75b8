/*
 * Maps each shell operation to its HTTP method and path, and owns the one ShellApi that the shell
 * sends through. shared() creates an OrvShellApi on first use unless setShared() has put another
 * in place. OrvShellApi picks its target from the operation alone, so a new operation needs an
 * entry both here and in OrvShellApi::target().
 */
#include "ShellApi.h"

#include "OrvShellApi.h"

QString ShellRequest::method() const
{
    switch (operation) {
    case ShellOperation::startApp:
    case ShellOperation::updateCommonSwitch:
    case ShellOperation::updateFCMToken:
        return QStringLiteral("PUT");
    // An operation not listed above is sent as GET, so a new one that writes must be added to the
    // cases.
    default:
        return QStringLiteral("GET");
    }
}

QString ShellRequest::path() const
{
    switch (operation) {
    case ShellOperation::startApp:
        return QStringLiteral("/front/common/start");
    case ShellOperation::userRegion:
        return QStringLiteral("/user/region");
    case ShellOperation::serviceSupport:
        return QStringLiteral("/front/common/support");
    case ShellOperation::frontConfig:
        return QStringLiteral("/front/common/config");
    case ShellOperation::frontConfigText:
        return QStringLiteral("/front/common/text");
    case ShellOperation::commonSwitchs:
        return QStringLiteral("/common/switch/getSwitchList");
    case ShellOperation::updateCommonSwitch:
        return QStringLiteral("/common/switch/updateSwitch");
    case ShellOperation::depositActivity:
        return QStringLiteral("/activity/deposit/info");
    case ShellOperation::withdrawChannel:
        return QStringLiteral("/pay/withdraw/common/channel");
    case ShellOperation::updateFCMToken:
        return QStringLiteral("/front/common/fcmToken");
    }
    return {};
}

namespace {
std::unique_ptr<ShellApi> &instance()
{
    static std::unique_ptr<ShellApi> api;
    return api;
}
} // namespace

ShellApi &ShellApi::shared()
{
    auto &api = instance();
    if (!api)
        api = std::make_unique<OrvShellApi>();
    return *api;
}

// Destroys the previous object, so a reference taken from shared() earlier must not be used
// afterwards. After nullptr, the next shared() builds an OrvShellApi again.
void ShellApi::setShared(std::unique_ptr<ShellApi> api)
{
    instance() = std::move(api);
}
