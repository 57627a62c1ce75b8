/*
 * Makes one process per user the running app and passes the requests of later launches to it over
 * a local socket. A launch tries handOverAtLaunch() first and ends if that gives an exit code;
 * otherwise becomeRunningInstance() takes the socket through listen(). On the listening side
 * accept() gives each connection a reader, read() feeds it until a message is whole, the handler
 * decides, and answer() sends the reply. m_readers links these steps: a socket found in it has not
 * had its request settled yet.
 */
#include "SingleInstance.h"

#include "InstanceMessageReader.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

// What reached the app from outside. Like the app's log after start-up, only warnings by default;
// QT_LOGGING_RULES="orvantis.desktop.info=true" shows the rest.
Q_LOGGING_CATEGORY(lcDesktop, "orvantis.desktop", QtWarningMsg)

namespace {
// What the listening side accepts. handOver() gives its own reader only the ack kind, the other
// half of the exchange.
const QList<InstanceMessage::Kind> requestKinds{InstanceMessage::Kind::url, InstanceMessage::Kind::push,
                                                InstanceMessage::Kind::activate};

// Connects for real instead of looking for the file, because a socket file stays behind when its
// process crashes. The running instance sees a connection that closes without sending anything.
bool someoneAnswers(const QString &path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool connected = probe.waitForConnected(1000);
    probe.abort();
    return connected;
}

// Only its owner can enter it: what is inside is out of other users' reach already.
bool isPrivateDirectory(const QString &path)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    // Mode 0700 passes; 0750 fails, since the group could enter.
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}
} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject *parent)
    : QObject(parent)
    , m_path(std::move(socketPath))
{}

// m_readers is declared after m_server and so is destroyed before it. Without the disconnect, a
// socket deleted along with the server would run the erase set up in accept() on a map that is
// already gone.
SingleInstance::~SingleInstance()
{
    // The connections are the server's children and go with it; they must not reach the readers on the way.
    if (m_server)
        for (QLocalSocket *socket : m_server->findChildren<QLocalSocket *>())
            socket->disconnect(this);
}

QString SingleInstance::defaultSocketPath()
{
    // Launches meet only if they work out the same path, so they need the same XDG_RUNTIME_DIR.
    // The user id, as in "orvantis-1000.socket", keeps users apart in a shared temporary folder.
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("orvantis-%1.socket").arg(::getuid()));
}

SingleInstance::HandOver SingleInstance::handOver(const InstanceMessage &message, int timeoutMs) const
{
    using Result = HandOver::Result;
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(timeoutMs)) {
        const auto error = socket.error();
        // No socket file, or a file nobody listens on, means no instance. Any other error, a
        // timeout included, may come from a live but stuck one and is a failure, so the launch
        // does not start a second app beside it.
        if (error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError)
            return {Result::noInstance, {}};
        return {Result::failed,
                QStringLiteral("cannot reach the running app at %1: %2").arg(m_path, socket.errorString())};
    }
    // One deadline covers both sending and waiting for the answer. It starts after the connection
    // is made, so with the default of 5000 ms the call can take about 10 seconds in all.
    const QDeadlineTimer deadline(timeoutMs);
    socket.write(message.encode());
    // A single wait may get only part of the message out.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return {Result::failed,
                    QStringLiteral("the running app did not take the request: ") + socket.errorString()};
    }
    InstanceMessageReader reader({InstanceMessage::Kind::ack});
    bool answered = false;
    while (reader.status() == InstanceMessageReader::Status::needMore) {
        // Looks at the buffer first, because bytes may have come in during an earlier wait and
        // would not be announced again.
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime()))) {
            if (socket.state() == QLocalSocket::ConnectedState)
                return {Result::failed, QStringLiteral("the running app did not answer")};
            // The other side has closed the connection: take what is left, then tell the reader
            // that no more will come, so it can settle on done or failed.
            const QByteArray rest = socket.readAll();
            answered = answered || !rest.isEmpty();
            reader.feed(rest);
            reader.finish();
            break;
        }
        const QByteArray bytes = socket.readAll();
        answered = answered || !bytes.isEmpty();
        reader.feed(bytes);
    }
    // The answered flag separates a connection closed in silence from an answer that cannot be
    // read, which gets its own text below.
    if (reader.status() != InstanceMessageReader::Status::done && !answered)
        return {Result::failed, QStringLiteral("the running app closed the connection without an answer")};
    if (reader.status() != InstanceMessageReader::Status::done)
        return {Result::failed, QStringLiteral("the running app's answer is unreadable: ") + reader.errorString()};
    // In an ack an empty error text means the request was taken.
    if (!reader.message().error.isEmpty())
        return {Result::refused, reader.message().error};
    return {Result::accepted, {}};
}

bool SingleInstance::listen()
{
    // Listening puts a new socket file in place of whatever is at the path, also a live instance's socket.
    if (someoneAnswers(m_path))
        return false;
    m_server = std::make_unique<QLocalServer>();
    // Only this user may hand the app a link. In a private folder (the runtime directory) the folder sees to that;
    // elsewhere the socket itself is made user-only, which goes through a temporary folder made and removed on
    // every launch.
    if (!isPrivateDirectory(QFileInfo(m_path).absolutePath()))
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Limits only the connections waiting to be picked up; accept() applies the same limit to
    // those already open.
    m_server->setMaxPendingConnections(MaxConnections);
    bool listening = m_server->listen(m_path);
    if (!listening && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by an instance that ended without closing it.
        QLocalServer::removeServer(m_path);
        listening = m_server->listen(m_path);
    }
    if (!listening) {
        qCWarning(lcDesktop).noquote() << "cannot listen for other launches at" << m_path << ":"
                                       << m_server->errorString();
        // Leaves the object as it was before the call, so isListening() says false and listen()
        // can be tried again.
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

std::optional<int> SingleInstance::handOverAtLaunch(const InstanceMessage &message) const
{
    // An exit code ends the launch and no value lets it go on starting. A failure also ends it,
    // with 1, so an app that hangs does not get a second instance next to it.
    const HandOver handed = handOver(message);
    switch (handed.result) {
    case HandOver::Result::accepted:
        return 0;
    case HandOver::Result::refused:
        std::fprintf(stderr, "orvantis: the running app refused the request: %s\n", qPrintable(handed.error));
        return 1;
    case HandOver::Result::failed:
        std::fprintf(stderr, "orvantis: %s\n", qPrintable(handed.error));
        return 1;
    case HandOver::Result::noInstance:
        break;
    }
    return std::nullopt;
}

std::optional<int> SingleInstance::becomeRunningInstance(const InstanceMessage &message)
{
    if (listen())
        return std::nullopt;
    // listen() fails both when another instance answers and when the socket cannot be made, so
    // this asks again which it was. If that instance goes away before the hand-over, this launch
    // carries on without a socket.
    if (someoneAnswers(m_path)) {
        const auto exitCode = handOverAtLaunch(message);
        if (exitCode)
            return exitCode;
    }
    // No socket: this launch runs on its own.
    return std::nullopt;
}

void SingleInstance::accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Counts connections whose request is not settled. With eight of them open, a ninth is cut
        // off without a reply, and its launch reports a failure.
        if (m_readers.size() >= MaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_readers.emplace(socket, InstanceMessageReader(requestKinds));
        // The map is keyed by address, and a later socket may get the address of a deleted one, so
        // no entry may outlive its socket. Erasing one that read() has already taken out does
        // nothing.
        connect(socket, &QObject::destroyed, this, [this, socket]() { m_readers.erase(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { read(socket); });
        // With the socket as its context the timer ends when the socket does. A connection that
        // was answered but is still open is cut here too, without the warning, since its reader is
        // gone.
        QTimer::singleShot(ReadTimeoutMs, socket, [this, socket]() {
            if (m_readers.count(socket))
                qCWarning(lcDesktop) << "dropped a launch that sent no whole request in time";
            socket->abort();
            socket->deleteLater();
        });
    }
}

void SingleInstance::read(QLocalSocket *socket)
{
    const auto it = m_readers.find(socket);
    // Bytes that arrive after the request was settled are ignored.
    if (it == m_readers.end())
        return;
    const auto status = it->second.feed(socket->readAll());
    if (status == InstanceMessageReader::Status::needMore)
        return;
    // Taken out of the map before the handler runs, so a connection is answered once, and the
    // message stays valid even if the map changes while the handler is working.
    const InstanceMessageReader reader = std::move(it->second);
    m_readers.erase(it);
    if (status == InstanceMessageReader::Status::failed) {
        qCWarning(lcDesktop).noquote() << "refused a request from another launch:" << reader.errorString();
        // The reason goes back as the ack's error text, so the other launch sees a refusal and
        // prints it instead of waiting for its timeout.
        answer(socket, InstanceMessage::ack(reader.errorString()));
        return;
    }
    // Until setHandler() is called requests are refused, not queued.
    const QString refusal = m_handler ? m_handler(reader.message()) : QStringLiteral("the app is not ready");
    answer(socket, InstanceMessage::ack(refusal));
}

void SingleInstance::answer(QLocalSocket *socket, const InstanceMessage &reply)
{
    socket->write(reply.encode());
    // Unlike abort(), this sends what is still buffered before closing. The disconnected signal
    // then deletes the socket, as set up in accept().
    socket->disconnectFromServer();
}
