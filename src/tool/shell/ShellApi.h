#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

// The server operations the app shell sends itself.
enum class ShellOperation {
    startApp,
    userRegion,
    serviceSupport,
    frontConfig,
    frontConfigText,
    commonSwitchs,
    updateCommonSwitch,
    depositActivity,
    withdrawChannel,
    updateFCMToken,
};

struct ShellRequest
{
    ShellOperation operation;
    QVariantMap parameters;

    QString method() const;
    QString path() const;
};

// One completed request: code 200 with the envelope's data; another server code with the server's message;
// a transport failure or cancellation with a negative client code and its description.
struct ShellReply
{
    int code = 0;
    QString msg;
    QJsonValue data;

    bool ok() const { return code == 200; }
    static constexpr int cancelledCode = -999;
};

// The cancellation handle of a request on its way.
class ShellTask
{
public:
    virtual ~ShellTask() = default;
    virtual void cancel() = 0;
};

// The request road as the shell uses it. Every request completes exactly once on the main thread (a cancelled
// one with cancelledCode). A failed completion has already shown its message to the user, so callers add no
// toast of their own.
class ShellApi
{
public:
    using Completion = std::function<void(const ShellReply &)>;

    virtual ~ShellApi() = default;
    virtual std::shared_ptr<ShellTask> send(const ShellRequest &request, Completion completion) = 0;

    static ShellApi &shared();
    // The API client plugs in here; tests plug a fake. nullptr restores the built-in HTTP road.
    static void setShared(std::unique_ptr<ShellApi> api);
};
