#include "LiveOperations.h"
#include "SandboxServer.h"
#include "base/KitTestSupport.h"
#include "base/view/KitButton.h"
#include "support/QStringPrinter.h"
#include "tool/player/CLPlayer.h"
#include "tool/player/CLPlayerContentView.h"
#include "tool/player/QtMediaBackend.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

// The sandbox's clip on Qt Multimedia's own engine: it plays, pauses, seeks and ends.
TEST(RealPlayer, PlaysTheSandboxClip)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("live-clip.avi"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/sandbox/media/live-clip.avi"), path));

    CLPlayer::backendFactory() = nullptr;
    CLPlayer player(CLPlayerConfigure{});
    player.resize(320, 180);
    player.show();
    CLPlayerCore *core = player.core();
    player.setUrl(QUrl::fromLocalFile(path));
    player.play();
    const bool settled = waitFor(
        [&] {
            return core->playState() == CLPlayerPlayState::playing || core->playState() == CLPlayerPlayState::failed;
        },
        10000);
    if (!settled || core->playState() == CLPlayerPlayState::failed)
        GTEST_SKIP() << "Qt Multimedia cannot decode the Motion-JPEG clip on this machine (no media backend or codec)";
    EXPECT_NEAR(core->totalDuration(), 3.0, 0.2);
    ASSERT_TRUE(waitFor([&] { return core->currentDuration() > 0.3; }, 5000)) << "the position advances";

    player.pause();
    EXPECT_EQ(core->playState(), CLPlayerPlayState::pause);
    const double paused = core->currentDuration();
    QTest::qWait(300);
    EXPECT_NEAR(core->currentDuration(), paused, 0.15) << "a paused clip stays put";

    core->sliderTouchBegan();
    core->sliderValueChanged(0.5);
    core->sliderTouchEnded(0.5);
    EXPECT_NEAR(core->currentDuration(), 1.5, 0.2);
    ASSERT_TRUE(waitFor([&] { return core->playState() == CLPlayerPlayState::ended; }, 8000)) << "the clip ends";
    EXPECT_EQ(player.contentView()->currentDurationLabel()->text(), QStringLiteral("00:03"));

    // Once it has ended, the play button starts it again from the beginning.
    KitButton *playButton = player.contentView()->playButton();
    QTest::mouseClick(playButton, Qt::LeftButton, {}, playButton->rect().center());
    EXPECT_EQ(core->playState(), CLPlayerPlayState::playing);
    QTest::qWait(400);
    EXPECT_EQ(core->playState(), CLPlayerPlayState::playing);
    EXPECT_LT(core->currentDuration(), 2.5) << "it starts again from the beginning";
    ASSERT_TRUE(waitFor([&] { return core->playState() == CLPlayerPlayState::ended; }, 8000)) << "and ends again";
}

namespace {

// A server that takes the connection and never says a word.
struct SilentServer
{
    QTcpServer server;
    QList<QTcpSocket *> held;
    SilentServer()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                held.append(socket);
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/stream.avi").arg(server.serverPort())); }
};

} // namespace

// Qt's engine would wait for such a server for ever on the screen's thread: the item fails in time instead, and
// the screen goes on meanwhile.
TEST(RealPlayer, AServerThatNeverAnswersFailsTheItemWithoutHoldingTheScreen)
{
    SilentServer silent;
    ASSERT_TRUE(silent.server.isListening());
    QWidget picture;
    QtMediaBackend backend(&picture);
    backend.answerTimeoutMs = 300;
    QString error;
    bool failed = false;
    backend.statusChanged = [&](MediaBackend::Status status, const QString &text) {
        failed = status == MediaBackend::Status::failed;
        error = text;
    };
    backend.load(silent.url());
    EXPECT_TRUE(backend.hasItem());
    EXPECT_EQ(backend.status(), MediaBackend::Status::unknown);
    ASSERT_TRUE(waitFor([&] { return failed; }, 5000));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(silent.held.isEmpty()) << "the server was asked";

    // Dropping the item while the server is still asked leaves nothing to report later.
    failed = false;
    backend.load(silent.url());
    backend.unload();
    QTest::qWait(600);
    EXPECT_FALSE(failed);
}

namespace {

// The sandbox's clips on a thread of their own, as a remote server is: a screen held by the player shows as a
// screen that cannot answer, not as a server that cannot.
class ClipServerThread : public QThread
{
public:
    ClipServerThread()
    {
        start();
        m_ready.acquire();
    }
    ~ClipServerThread() override
    {
        quit();
        wait();
    }
    QString baseUrl() const { return m_baseUrl; }

protected:
    void run() override
    {
        SandboxServer server;
        LiveOperations::serveClips(server);
        server.start();
        m_baseUrl = server.baseUrl();
        m_ready.release();
        exec();
    }

private:
    QSemaphore m_ready;
    QString m_baseUrl;
};

} // namespace

// A stream whose server takes its time: the user's taps are handled while it opens, and it plays once it has.
TEST(RealPlayer, ASlowStreamOpensWhileTheScreenGoesOn)
{
    ClipServerThread clips;
    constexpr int serverMs = 1500;
    // Runs once the player has gone: the media engine's thread then ends on its own, and its objects go with the
    // next event passes, not at the program's exit.
    struct EngineGone
    {
        ~EngineGone() { QTest::qWait(500); }
    } engineGone;
    CLPlayer::backendFactory() = nullptr;
    CLPlayer player(CLPlayerConfigure{});
    player.resize(320, 180);
    player.show();
    CLPlayerCore *core = player.core();
    CLPlayerContentView *overlay = player.contentView();
    player.setUrl(QUrl(clips.baseUrl() + QStringLiteral("/sandbox/live/slow-clip.avi?ms=%1").arg(serverMs)));
    player.play();

    // Past the first answer (the address is asked whether it answers at all), into the engine's own opening, which
    // waits for the server as long again.
    // A screen held by the opening misses its timer for as long as the server waits; a busy machine only delays it.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longestGap = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    beat.start(20);
    QTest::qWait(serverMs + 500);
    beat.stop();
    EXPECT_LT(longestGap, serverMs / 2) << "the screen was held while the stream opened";
    EXPECT_EQ(core->playState(), CLPlayerPlayState::unknow) << "the stream is still opening";

    // A tap on the picture hides the bars, and another shows them again, while it opens.
    ASSERT_TRUE(overlay->isShowToolView());
    QTest::mouseClick(overlay, Qt::LeftButton, {}, overlay->rect().center());
    EXPECT_FALSE(overlay->isShowToolView());
    QTest::mouseClick(overlay, Qt::LeftButton, {}, overlay->rect().center());
    EXPECT_TRUE(overlay->isShowToolView());
    EXPECT_EQ(core->playState(), CLPlayerPlayState::unknow);

    // The play asked for before it opened starts it once it has.
    ASSERT_TRUE(waitFor(
        [&] {
            return core->playState() == CLPlayerPlayState::playing || core->playState() == CLPlayerPlayState::failed;
        },
        20000));
    if (core->playState() == CLPlayerPlayState::failed)
        GTEST_SKIP() << "Qt Multimedia cannot decode the Motion-JPEG clip on this machine (no media backend or codec)";
    EXPECT_NEAR(core->totalDuration(), 3.0, 0.2);
    EXPECT_TRUE(waitFor([&] { return core->currentDuration() > 0.3; }, 8000)) << "it plays";
}
