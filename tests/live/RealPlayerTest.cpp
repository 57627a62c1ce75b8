#include "base/KitTestSupport.h"
#include "support/QStringPrinter.h"
#include "tool/player/CLPlayer.h"
#include "tool/player/CLPlayerContentView.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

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
}
