#pragma once

#include "InstanceMessage.h"
#include "InstanceMessageReader.h"

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

Q_DECLARE_LOGGING_CATEGORY(lcDesktop)

class QLocalServer;
class QLocalSocket;

// One running app per user. The running instance listens on a local socket that only its user may open; a later
// launch hands its link or push payload over, waits for the answer and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // Takes a message from another launch; returns why it was refused, or an empty text when it was taken.
    using Handler = std::function<QString(const InstanceMessage &message)>;

    // A connection that sends nothing complete in this time is dropped.
    static constexpr int ReadTimeoutMs = 5000;
    static constexpr int MaxConnections = 8;

    explicit SingleInstance(QString socketPath = defaultSocketPath(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // In the user's runtime folder (the temporary folder when there is none), named with the user id.
    static QString defaultSocketPath();
    QString socketPath() const { return m_path; }

    struct HandOver
    {
        enum class Result { noInstance, accepted, refused, failed };
        Result result = Result::noInstance;
        QString error;
    };
    // Gives message to the running instance and waits for its answer. Blocking; needs no event loop.
    HandOver handOver(const InstanceMessage &message, int timeoutMs = ReadTimeoutMs) const;

    // Becomes the running instance; a socket file left by an instance that is gone is replaced.
    bool listen();
    bool isListening() const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // At launch, before the application object exists: hands message over to a running instance and returns the
    // exit code (a failure is told on stderr); nothing when no instance runs.
    std::optional<int> handOverAtLaunch(const InstanceMessage &message) const;
    // Once the application object exists (the socket needs its event loop): becomes the running instance. When a
    // launch of the same moment took the socket first, hands message over to it and returns the exit code.
    std::optional<int> becomeRunningInstance(const InstanceMessage &message);

private:
    void accept();
    void read(QLocalSocket *socket);
    void answer(QLocalSocket *socket, const InstanceMessage &reply);

    QString m_path;
    std::unique_ptr<QLocalServer> m_server;
    Handler m_handler;
    // The reader of each open connection; a connection leaves once answered.
    std::unordered_map<const QLocalSocket *, InstanceMessageReader> m_readers;
};
