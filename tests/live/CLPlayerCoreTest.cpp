/*
 * Exercises the player core's states without real media or real time. The core gets a fake
 * backend, through which a test reports readiness, buffer trouble, the end or a failure, and a
 * timer factory whose timers run only when the test fires them. Requests go in through the core's
 * methods; the results are read from its state, its signals and the calls the fake recorded.
 */
#include "tool/player/model/CLPlayerCore.h"
#include "FakeMediaBackend.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using S = CLPlayerPlayState;

class CLPlayerCoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<FakeMediaBackend>();
        // The core takes ownership of the backend, so this is a borrowed pointer that is good only
        // as long as the core lives.
        media = owned.get();
        core =
            std::make_unique<CLPlayerCore>(std::move(owned), [this](double i, double d, bool r, CLGCDTimer::Action a) {
                auto timer = CLGCDTimer::manualFactory()(i, d, r, std::move(a));
                // Each timer is handed to the core, and a bare pointer is noted here so that a
                // test can find and fire it.
                made.append(timer.get());
                return timer;
            });
    }
    // Fires the newest timer made with that delay.
    void fireTimer(double delay)
    {
        // Searched from the newest back, because loading or waiting again can make another timer
        // with the same delay. In these tests 3 picks the buffer wait and 0 the sampling of the
        // playback time.
        for (qsizetype i = made.size() - 1; i >= 0; --i) {
            if (made.at(i)->delaySecs() == delay) {
                made.at(i)->fire();
                // Lets anything the timer's action has queued run before the test looks at the
                // result.
                QCoreApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no timer with delay " << delay;
    }
    void load() { core->setUrl(QUrl(QStringLiteral("http://127.0.0.1/clip.avi"))); }

    FakeMediaBackend *media = nullptr;
    std::unique_ptr<CLPlayerCore> core;
    QList<CLGCDTimer *> made;
};

TEST_F(CLPlayerCoreTest, PlayBeforeReadyStartsOnceReady)
{
    load();
    core->play();
    EXPECT_EQ(core->waitReadyToPlayState(), CLPlayerCore::CLWaitReadyToPlayState::play);
    EXPECT_EQ(core->playState(), S::unknow);
    media->becomeReady(30);
    EXPECT_EQ(core->playState(), S::playing);
    EXPECT_EQ(core->totalDuration(), 30);
    EXPECT_EQ(core->waitReadyToPlayState(), CLPlayerCore::CLWaitReadyToPlayState::nomal);
    EXPECT_TRUE(media->calls.contains(QStringLiteral("play")));
}

TEST_F(CLPlayerCoreTest, TheLaterRequestBeforeReadinessWins)
{
    load();
    core->pause();
    core->play();
    media->becomeReady(30);
    EXPECT_EQ(core->playState(), S::playing);

    // The same core is loaded a second time, so this half also shows that playing the first clip
    // does not decide how the next one starts.
    load();
    core->play();
    core->pause();
    media->becomeReady(30);
    EXPECT_EQ(core->playState(), S::pause);
}

TEST_F(CLPlayerCoreTest, ShortBufferWaitsAndChecksAgainEveryThreeSeconds)
{
    load();
    // The backend becomes ready but reports that it cannot keep up, so the requested play turns
    // into buffering.
    media->keepsUp = false;
    core->play();
    media->becomeReady(30);
    EXPECT_EQ(core->playState(), S::buffering);
    ASSERT_NE(core->bufferTimer(), nullptr);
    EXPECT_EQ(core->bufferTimer()->delaySecs(), 3);
    fireTimer(3); // still short: another wait
    EXPECT_EQ(core->playState(), S::buffering);
    EXPECT_TRUE(core->bufferTimer()->isRuning());
    media->keepsUp = true;
    fireTimer(3);
    EXPECT_EQ(core->playState(), S::playing);
    // A pause ends the wait.
    media->keepsUp = false;
    if (media->bufferEmpty)
        media->bufferEmpty();
    EXPECT_EQ(core->playState(), S::buffering);
    core->pause();
    EXPECT_TRUE(core->bufferTimer()->isCancelled());
    EXPECT_EQ(core->playState(), S::pause);
}

TEST_F(CLPlayerCoreTest, UserPauseSurvivesTheForeground)
{
    load();
    core->play();
    media->becomeReady(30);
    struct Step
    {
        const char *label;
        // The steps share one core and each starts from the state the one before left behind, so
        // their order matters. The same trip to the background and back ends in playing in the
        // second step and in a pause in the fourth, because the user paused in between.
        std::function<void()> act;
        S state;
    } steps[] = {{"background pauses", [&] { core->appDidEnterBackground(); }, S::pause},
                 {"foreground plays again", [&] { core->appDidEnterPlayground(); }, S::playing},
                 {"the user pauses", [&] { core->didClickPlayButton(true); }, S::pause},
                 {"background and back",
                  [&] {
                      core->appDidEnterBackground();
                      core->appDidEnterPlayground();
                  },
                  S::pause},
                 {"the user plays", [&] { core->didClickPlayButton(false); }, S::playing}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.label);
        s.act();
        EXPECT_EQ(core->playState(), s.state);
    }
}

TEST_F(CLPlayerCoreTest, EndThenPlayStartsOverAndTheForegroundDoesNot)
{
    QSignalSpy ended(core.get(), &CLPlayerCore::didPlayToEnd);
    load();
    core->play();
    media->becomeReady(3);
    // 1.2 seconds of a 3 second clip make a progress of 0.4.
    media->at = 1.2;
    fireTimer(0); // a sample of the playback time
    EXPECT_DOUBLE_EQ(core->currentDuration(), 1.2);
    EXPECT_DOUBLE_EQ(core->playbackProgress(), 0.4);
    media->playedToEnd();
    EXPECT_EQ(core->playState(), S::ended);
    EXPECT_DOUBLE_EQ(core->playbackProgress(), 1);
    // Pending events are delivered before the count, so a signal sent through the event loop is
    // included.
    QCoreApplication::processEvents();
    EXPECT_EQ(ended.count(), 1);
    core->appDidEnterBackground();
    core->appDidEnterPlayground();
    EXPECT_EQ(core->playState(), S::ended);
    // Cleared so that the first entry afterwards belongs to the replay: it must go back to 0
    // before anything else.
    media->calls.clear();
    core->play();
    EXPECT_EQ(core->playState(), S::playing);
    EXPECT_EQ(media->calls.first(), QStringLiteral("seek 0"));
}

TEST_F(CLPlayerCoreTest, SliderSeeksAndReleasingAtTheEndEnds)
{
    load();
    core->play();
    media->becomeReady(10);
    core->sliderTouchBegan();
    EXPECT_EQ(core->playState(), S::pause);
    // 0.42 of 10 seconds shows as 4.2, while the backend is asked for the whole second above it,
    // 5.
    core->sliderValueChanged(0.42);
    EXPECT_DOUBLE_EQ(core->currentDuration(), 4.2);
    EXPECT_EQ(media->calls.last(), QStringLiteral("seek 5"));
    // Letting go before the end resumes the playback that the touch had paused; letting go at 1
    // counts as having played to the end.
    core->sliderTouchEnded(0.42);
    EXPECT_EQ(core->playState(), S::playing);
    core->sliderTouchBegan();
    core->sliderValueChanged(1);
    core->sliderTouchEnded(1);
    EXPECT_EQ(core->playState(), S::ended);
}

TEST_F(CLPlayerCoreTest, UnknownLengthShowsNoNumberThatIsNotOne)
{
    QSignalSpy progress(core.get(), &CLPlayerCore::progressChanged);
    load();
    core->play();
    media->becomeReady(0); // a live stream
    // A position of 12 over a length of 0 has no finite quotient, so the position is expected to
    // stay at 0 and each reported progress to be a finite number.
    media->at = 12;
    fireTimer(0);
    EXPECT_EQ(core->totalDuration(), 0);
    EXPECT_EQ(core->currentDuration(), 0);
    core->sliderValueChanged(0.5);
    EXPECT_EQ(core->currentDuration(), 0);
    for (const QList<QVariant> &args : progress)
        EXPECT_TRUE(std::isfinite(args.at(0).toDouble()));
    // A length that is not a number is taken as unknown.
    media->becomeReady(std::nan(""));
    EXPECT_EQ(core->totalDuration(), 0);
}

TEST_F(CLPlayerCoreTest, StopThenPlayDoesNothingAndFailureOffersOnlyAReload)
{
    QSignalSpy failed(core.get(), &CLPlayerCore::didFail);
    load();
    core->play();
    media->becomeReady(10);
    core->stop();
    EXPECT_EQ(core->playState(), S::unknow);
    // After a stop there is nothing to start, so the request is ignored and the state stays as it
    // was.
    core->play();
    EXPECT_EQ(core->playState(), S::unknow);
    EXPECT_TRUE(core->sliderTimer()->isCancelled());

    load();
    media->fail();
    EXPECT_EQ(core->playState(), S::failed);
    QCoreApplication::processEvents();
    EXPECT_EQ(failed.count(), 1);
    // A play request does not leave the failed state; only the fail button does, by loading the
    // address again.
    core->play();
    EXPECT_EQ(core->playState(), S::failed);
    core->didClickFailButton();
    EXPECT_EQ(core->playState(), S::unknow);
    EXPECT_TRUE(media->loaded);
}

TEST_F(CLPlayerCoreTest, OnlyWebAndFileAddressesLoad)
{
    struct Row
    {
        const char *url;
        bool loads;
    } rows[] = {{"https://cdn.test/v.m3u8", true}, {"http://127.0.0.1/clip.avi", true}, {"file:///tmp/clip.avi", true},
                {"javascript:alert(1)", false},    {"rtsp://cam.test/1", false},        {"", false}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.url);
        // Reset for each row, otherwise a refused address would still show the flag set by the row
        // before.
        media->loaded = false;
        core->setUrl(QUrl(QString::fromLatin1(r.url)));
        EXPECT_EQ(media->loaded, r.loads);
    }
}

TEST_F(CLPlayerCoreTest, RateChangesPlayUnlessTheUserPaused)
{
    load();
    core->play();
    media->becomeReady(10);
    core->didClickPlayButton(true);
    // A new rate is remembered during the user's pause without ending it, and the next play uses
    // it.
    core->setRate(1.5f);
    EXPECT_EQ(core->playState(), S::pause);
    core->didClickPlayButton(false);
    EXPECT_FLOAT_EQ(media->playingRate, 1.5f);
}

TEST(CLGCDTimer, SuspendResumeAndOneShot)
{
    QList<int> counts;
    auto repeating = CLGCDTimer::manualFactory()(0.1, 0, true, [&](int n) { counts.append(n); });
    repeating->start();
    repeating->fire();
    repeating->fire();
    repeating->suspend();
    // Suspending twice needs only one resume, so suspensions do not add up.
    repeating->suspend();
    repeating->fire(); // suspended: nothing
    repeating->resume();
    EXPECT_TRUE(repeating->isRuning());
    repeating->fire();
    // The fire during the suspension is not counted either: the number after 2 is 3.
    EXPECT_EQ(counts, (QList<int>{1, 2, 3}));

    int once = 0;
    auto single = CLGCDTimer::manualFactory()(0, 3, false, [&](int) { ++once; });
    single->start();
    single->fire();
    // A timer that does not repeat cancels itself after its first run, so this second fire has no
    // effect.
    single->fire();
    EXPECT_EQ(once, 1);
    EXPECT_TRUE(single->isCancelled());

    auto suspended = CLGCDTimer::manualFactory()(1, 0, true, {});
    suspended->start();
    suspended->suspend();
    // Cancelling must also work while suspended, with no resume before it.
    suspended->cancel();
    EXPECT_TRUE(suspended->isCancelled());
}

} // namespace
