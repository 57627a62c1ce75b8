/*
 * Checks how a later launch finds the running instance through a local socket and hands it a link,
 * a push or a plain activation. The first tests hold both ends in one process, where the listening
 * end needs this thread's event loop, so the blocking client runs on a second thread. The last
 * test starts the real program in a private home and reads its exit codes and error output. In
 * both, the running side has to be up before anything is handed over.
 */
#include "platform/SingleInstance.h"
#include "support/QStringPrinter.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <future>

namespace {
using Result = SingleInstance::HandOver::Result;

// Runs the blocking hand-over on another thread while this one serves the running instance's socket.
SingleInstance::HandOver handOverWhileServing(const SingleInstance &client, const InstanceMessage &message)
{
    // The message is captured by value and the client by reference; the client outlives the thread
    // because the function does not return before the future is ready.
    auto future = std::async(std::launch::async, [&client, message]() { return client.handOver(message, 3000); });
    // The wait is cut into 5 ms slices with event handling between them. A plain get() would block
    // the thread that has to answer, and the hand-over could not succeed.
    while (future.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return future.get();
}
} // namespace

TEST(SingleInstance, TheRunningInstanceTakesOrRefusesWhatALaunchHandsOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("app.socket"));
    SingleInstance client(path);
    // Nobody listens on the path yet, which has to come back as noInstance and not as a refusal:
    // it is the case in which a launch becomes the running program.
    EXPECT_EQ(client.handOver(InstanceMessage::activate(), 500).result, Result::noInstance);

    SingleInstance running(path);
    ASSERT_TRUE(running.listen());
    QList<InstanceMessage> received;
    // The handler's return value is the verdict: an empty string accepts, any other text refuses
    // and travels back to the launch as its error.
    running.setHandler([&received](const InstanceMessage &message) {
        received.append(message);
        return message.url.startsWith(QLatin1String("tallyvane://")) || message.kind != InstanceMessage::Kind::url
                   ? QString()
                   : QStringLiteral("not a link of this app");
    });

    const auto taken =
        handOverWhileServing(client, InstanceMessage::openURL(QStringLiteral("tallyvane://qmz/app/color")));
    EXPECT_EQ(taken.result, Result::accepted);
    const auto refused = handOverWhileServing(client, InstanceMessage::openURL(QStringLiteral("https://evil.test/")));
    EXPECT_EQ(refused.result, Result::refused);
    EXPECT_EQ(refused.error, QStringLiteral("not a link of this app"));
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].url, QStringLiteral("tallyvane://qmz/app/color"));

    // A malformed request is answered with the reason and never reaches the handler.
    QLocalSocket raw;
    raw.connectToServer(path);
    ASSERT_TRUE(raw.waitForConnected(1000));
    // The size is given because the text starts with zero bytes and would otherwise be read as an
    // empty C string: four bytes in front and the five letters of "hello" make 9.
    raw.write(QByteArray("\x00\x00\x00\x05hello", 9));
    InstanceMessageReader answer({InstanceMessage::Kind::ack});
    QDeadlineTimer deadline(3000);
    // Both ends of the socket live on this thread, so each turn first lets the instance work and
    // then feeds the reader whatever has arrived. The deadline ends the loop if no answer comes.
    while (answer.status() == InstanceMessageReader::Status::needMore && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        answer.feed(raw.readAll());
    }
    ASSERT_EQ(answer.status(), InstanceMessageReader::Status::done);
    EXPECT_FALSE(answer.message().error.isEmpty());
    // Still the two links from above: the malformed request added nothing.
    EXPECT_EQ(received.size(), 2);
}

// Other users can reach the socket neither through its folder nor through the socket itself.
TEST(SingleInstance, OnlyItsUserCanReachTheSocketInAPrivateOrASharedFolder)
{
    // Every permission bit of group and others. A path counts as private below when none of these
    // bits is set on it.
    constexpr QFile::Permissions othersBits = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const struct
    {
        const char *name;
        QFile::Permissions folder;
    } cases[] = {
        {"private folder (the runtime directory)", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner},
        {"shared folder", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(QFile::setPermissions(dir.path(), c.folder));
        const QString path = dir.filePath(QStringLiteral("app.socket"));
        SingleInstance running(path);
        ASSERT_TRUE(running.listen());
        // One private barrier is enough. In the 0700 folder the socket's own bits do not matter;
        // in the 0755 folder others can walk in, so the socket itself has to be closed to them.
        const bool folderPrivate = (QFileInfo(dir.path()).permissions() & othersBits) == QFile::Permissions();
        const bool socketPrivate = (QFileInfo(path).permissions() & othersBits) == QFile::Permissions();
        EXPECT_TRUE(folderPrivate || socketPrivate);
        // And the socket still takes a launch's request.
        running.setHandler([](const InstanceMessage &) { return QString(); });
        // The temporary client lives until the end of the full expression, which is after the
        // helper has joined its thread, so the reference taken there stays valid.
        EXPECT_EQ(handOverWhileServing(SingleInstance(path), InstanceMessage::activate()).result, Result::accepted);
    }
}

TEST(SingleInstance, ASecondInstanceDoesNotTakeALiveSocketButReplacesADeadOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("app.socket"));
    {
        SingleInstance first(path);
        ASSERT_TRUE(first.listen());
        SingleInstance second(path);
        // The failed attempt must also leave the first instance as it was, hence the checks that
        // it still listens and that its socket file was not removed.
        EXPECT_FALSE(second.listen());
        EXPECT_TRUE(first.isListening());
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    // A file left where the socket was (an instance that ended without closing it).
    QFile stale(path);
    // A plain file is enough to stand for the dead socket: the path is taken, but nothing answers
    // on it, so listen() has to clear it away.
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    SingleInstance next(path);
    EXPECT_TRUE(next.listen());
}

namespace {
// The real program, offscreen, in a private home and runtime folder, with settings that point at nothing.
class Program
{
public:
    // Everything the program reads from its surroundings is redirected into the temporary home, so
    // neither the user's settings nor a copy of the program already running can take part. The
    // same environment serves start() and launch(), which is how a later launch finds the first
    // one's socket.
    Program()
    {
        m_env = QProcessEnvironment::systemEnvironment();
        const QString runtime = m_home.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString config = m_home.filePath(QStringLiteral("config/Orvantis/orvantis"));
        QDir().mkpath(config);
        QFile ini(config + QStringLiteral("/orvantis.ini"));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        // The web address also decides what counts as a universal link: the test below uses a page
        // under this /h5 address.
        ini.write("[endpoints]\napi=http://127.0.0.1:9\nweb=http://127.0.0.1:9/h5\nwebsocket=ws://127.0.0.1:9\n");
        ini.close();
        m_env.insert(QStringLiteral("HOME"), m_home.path());
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_env.insert(QStringLiteral("ORV_SECURE_STORE"), QStringLiteral("memory"));
        // The universal link opens a web page; CI runs as root.
        m_env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        // No desktop notification service: notifications go to the app's banner.
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        // logs() looks for text in the program's error output, so the info messages of this
        // category have to be switched on.
        m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvantis.desktop.info=true"));
    }
    // The program is stopped before the members go. m_home is declared first and thus destroyed
    // last, so the folder is not removed under a live process.
    ~Program()
    {
        if (m_running.state() != QProcess::NotRunning) {
            m_running.kill();
            m_running.waitForFinished(5000);
        }
    }

    QString path(const QString &name) const { return m_home.filePath(name); }

    // Returns void because ASSERT_TRUE needs it. A failed start leaves only this method, not the
    // calling test, which then fails on its first log check.
    void start(const QStringList &arguments)
    {
        m_running.setProcessEnvironment(m_env);
        m_running.start(QStringLiteral(ORV_PROGRAM), arguments);
        ASSERT_TRUE(m_running.waitForStarted(5000));
    }
    // What the running instance wrote so far.
    QString log()
    {
        // Reading empties the process's buffer, so the text is gathered in m_log; otherwise a line
        // read during one search would be lost to the next.
        m_log += QString::fromUtf8(m_running.readAllStandardError());
        return m_log;
    }
    // Searches all output since the start, so a line that came before the call is found too, and
    // an expected text must not occur in an earlier step. One more look after the deadline catches
    // output from the last wait.
    bool logs(const QString &line, int timeoutMs = 15000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            if (log().contains(line))
                return true;
            m_running.waitForReadyRead(100);
        }
        return log().contains(line);
    }

    struct Run
    {
        int exitCode = -1;
        QString error;
    };
    // A later launch, to its end.
    Run launch(const QStringList &arguments)
    {
        QProcess later;
        later.setProcessEnvironment(m_env);
        later.start(QStringLiteral(ORV_PROGRAM), arguments);
        // A launch that hangs is killed and reported as -1 with its own text, which no expected
        // exit code matches.
        if (!later.waitForFinished(15000)) {
            later.kill();
            later.waitForFinished();
            return {-1, QStringLiteral("still running")};
        }
        return {later.exitCode(), QString::fromUtf8(later.readAllStandardError())};
    }

private:
    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    QProcess m_running;
    QString m_log;
};
} // namespace

TEST(SingleInstance, LinksAndPushesOfLaterLaunchesReachTheRunningProgram)
{
    Program program;
    // The first launch opens its own link once it is up.
    program.start({QStringLiteral("tallyvane://qmz/app/color")});
    // Later launches may only follow once this line is out: it shows that the program is up and
    // handling links.
    ASSERT_TRUE(program.logs(QStringLiteral("opening link tallyvane://qmz/app/color"))) << program.log().toStdString();

    const Program::Run link = program.launch({QStringLiteral("tallyvane://qmz/app/main?tab=quotation")});
    EXPECT_EQ(link.exitCode, 0) << link.error.toStdString();
    // The text stops before the query, so this matches whatever the program writes after the path.
    EXPECT_TRUE(program.logs(QStringLiteral("opening link tallyvane://qmz/app/main")));

    const Program::Run universal = program.launch({QStringLiteral("http://127.0.0.1:9/h5/news/7")});
    EXPECT_EQ(universal.exitCode, 0) << universal.error.toStdString();
    EXPECT_TRUE(program.logs(QStringLiteral("opening universal link http://127.0.0.1:9/h5/news/7")));

    QFile push(program.path(QStringLiteral("push.json")));
    ASSERT_TRUE(push.open(QIODevice::WriteOnly));
    push.write(R"({"aps": {"alert": {"title": "Deposit received", "body": "100 USD"},
                   "link": "tallyvane://qmz/account/recharge"}})");
    // Closing writes the buffered text to disk; the launch reads the file from another process.
    push.close();
    const Program::Run pushed = program.launch({QStringLiteral("--push"), push.fileName()});
    EXPECT_EQ(pushed.exitCode, 0) << pushed.error.toStdString();
    EXPECT_TRUE(program.logs(QStringLiteral("push received, link tallyvane://qmz/account/recharge")));
    // The environment's bus address leads nowhere, so the desktop's notification service cannot be
    // reached and the banner is the way left.
    EXPECT_TRUE(program.logs(QStringLiteral("notification shown in the app's banner")));

    // Refused by the running program, with its reason; and arguments that never leave the launch.
    const Program::Run foreign = program.launch({QStringLiteral("https://evil.test/login")});
    // The exit codes tell the two failures apart: 1 when the running program refused the link, 2
    // when the launch could not read its own argument.
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_TRUE(foreign.error.contains(QStringLiteral("refused"))) << foreign.error.toStdString();
    const Program::Run missing = program.launch({QStringLiteral("--push"), program.path(QStringLiteral("none.json"))});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("cannot read"))) << missing.error.toStdString();

    // Still one program: a plain second launch only brings it to the front.
    const Program::Run again = program.launch({});
    EXPECT_EQ(again.exitCode, 0) << again.error.toStdString();
}
