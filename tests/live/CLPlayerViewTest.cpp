/*
 * Drives a whole CLPlayer on a simulated phone window with mouse events, orientation changes and a
 * fake media engine. The fixture installs the engine's factory, builds the player on a screen and
 * keeps a plain pointer to the fake, through which tests report readiness or the end and read back
 * what the player asked for. Changes that take effect at once are checked directly, while those
 * that need the animation or a resize go through WAIT_TRUE. Orientation, brightness, volume and
 * the device profile are shared by the whole process, so they are put back after use.
 */
#include "FakeMediaBackend.h"
#include "base/KitTestSupport.h"
#include "base/controller/BaseViewController.h"
#include "base/view/KitButton.h"
#include "platform/DeviceLevel.h"
#include "platform/DeviceOrientation.h"
#include "platform/ui/DesktopDevice.h"
#include "quandel/QDLDeviceInfo.h"
#include "support/QStringPrinter.h"
#include "tool/player/CLFullScreenController.h"
#include "tool/player/CLPlayer.h"
#include "tool/player/CLPlayerContentView.h"
#include "tool/player/CLSlider.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives each test a small player, 375 by 206 at y = 100, on a visible screen, with timers that the
// test can fire by hand.
class CLPlayerViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The factory has to be in place before the player is built. The player side owns the
        // fake; media only watches it, and is pointed at the newest fake whenever the factory runs
        // again.
        CLPlayer::backendFactory() = [this](QWidget *) {
            auto owned = std::make_unique<FakeMediaBackend>();
            media = owned.get();
            return owned;
        };
        screen = new BaseViewController;
        phone.setRoot(screen);
        // Fatal, because the tests need a screen that is really shown before they lay out and
        // click widgets on it.
        ASSERT_TRUE(waitFor([this] { return screen->isVisible(); }));
        CLPlayerConfigure config;
        config.isShowMorePanel = false;
        // Keeps the top bar visible on the small player too, where the default style would hide
        // it; the full-screen test clicks its back button and compares its title's place.
        config.topBarHiddenStyle = CLPlayerTopBarHiddenStyle::never;
        player = new CLPlayer(config, screen, CLGCDTimer::manualFactory());
        player->setGeometry(0, 100, 375, 206);
        player->show();
    }
    void TearDown() override
    {
        // These levels and the orientation outlive the fixture. Without the reset, a test that
        // ended in landscape or at brightness 0 would hand that state to the next one.
        DeviceOrientation::shared().setOrientation(DeviceOrientation::portrait);
        DeviceLevel::screenBrightness().setValue(1);
        DeviceLevel::systemVolume().setValue(1);
    }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // Empty when no full-screen stage is up, so the tables can write "" for the small player.
    QString stageName() const
    {
        return player->fullScreenController() ? player->fullScreenController()->objectName() : QString();
    }

    PhoneWindow phone;
    BaseViewController *screen = nullptr;
    CLPlayer *player = nullptr;
    FakeMediaBackend *media = nullptr;
};

TEST_F(CLPlayerViewTest, ThePlayButtonPausesAndPlaysAndTheLabelsFollow)
{
    player->setUrl(QUrl(QStringLiteral("http://127.0.0.1/clip.avi")));
    player->play();
    // The player was told to play before the item was ready, so this report is what starts
    // playback. The length is 3600 + 120 + 5 = 3725 seconds, hence the label 01:02:05.
    media->becomeReady(3725);
    CLPlayerContentView *overlay = player->contentView();
    EXPECT_EQ(overlay->playState(), CLPlayerPlayState::playing);
    EXPECT_TRUE(overlay->playButton()->isSelected());
    EXPECT_EQ(overlay->totalDurationLabel()->text(), QStringLiteral("01:02:05"));
    click(overlay->playButton());
    EXPECT_EQ(overlay->playState(), CLPlayerPlayState::pause);
    EXPECT_FALSE(overlay->playButton()->isSelected());
    // The core also notes that the user asked for this pause, not just that playback stopped.
    EXPECT_TRUE(player->core()->isUserPause());
    click(overlay->playButton());
    EXPECT_EQ(overlay->playState(), CLPlayerPlayState::playing);
    // The more button stays away when the panel is off.
    EXPECT_TRUE(overlay->moreButton()->isHidden());

    // Captions start on; the caption button sits between the total time and the full-screen button and switches
    // them off and on again.
    EXPECT_TRUE(media->captions);
    EXPECT_TRUE(overlay->captionButton()->isSelected());
    // QRect::right() is left + width - 1, so the + 1 gives the true edge and the check means that
    // the two buttons touch without a gap.
    EXPECT_EQ(overlay->captionButton()->geometry().right() + 1, overlay->fullButton()->geometry().left());
    EXPECT_LT(overlay->totalDurationLabel()->geometry().right(), overlay->captionButton()->geometry().left());
    click(overlay->captionButton());
    EXPECT_FALSE(overlay->captionButton()->isSelected());
    EXPECT_FALSE(media->captions);
    click(overlay->captionButton());
    EXPECT_TRUE(media->captions);
}

// A finger grabs the thumb from beside the 2-point track and drags it; a press on the track away from the thumb
// moves nothing.
TEST_F(CLPlayerViewTest, TheSliderTakesATouchBesideItsThumbAndOnlyTheThumbMoves)
{
    player->setUrl(QUrl(QStringLiteral("http://127.0.0.1/clip.avi")));
    player->play();
    // With a length of 100 seconds, a share of the travel reads directly as seconds: half the way
    // is 50.
    media->becomeReady(100);
    CLSlider *slider = player->contentView()->sliderView();
    ASSERT_TRUE(slider->isEnabled());
    // The thumb is 14 wide and its lane is the track plus 6 at each end, so it can move width + 12
    // - 14 = width - 2.
    const double travel = slider->trackRect().width() - 2;
    struct Row
    {
        const char *label;
        // The first four rows stay within the thumb's reach of 30 to either side. The last presses
        // at 120, far beyond 14 + 30 = 44, so its drag must leave playback at 0.
        double grabX, grabY; // from the thumb's left edge and the track's top
        double dragBy;       // along the track, in points
        double seconds;      // where playback goes on
    } rows[] = {{"on the thumb", 7, 1, travel / 2, 50},
                {"12 points above it", 7, -12, travel / 4, 25},
                {"25 points left of it", -25, 1, travel / 2, 50},
                {"20 points right of it and below", 14 + 20, 14, travel / 10, 10},
                {"away on the track", 120, 1, travel / 2, 0}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        // Puts both the core and the thumb back to the start and resumes playback, so that no row
        // builds on the drag before it. The thumb's place is read only after this.
        player->core()->sliderValueChanged(0);
        slider->setValue(0);
        player->play();
        ASSERT_EQ(player->core()->playState(), CLPlayerPlayState::playing);
        // Rows are measured from the thumb and the track, but mouse events need slider
        // coordinates, so the track's origin is added.
        const QPointF grab = slider->trackOrigin() + QPointF(slider->thumbRect().left() + r.grabX, r.grabY);
        QTest::mousePress(slider, Qt::LeftButton, {}, grab.toPoint());
        EXPECT_DOUBLE_EQ(slider->value(), 0) << "a press alone moves nothing";
        QTest::mouseMove(slider, (grab + QPointF(r.dragBy, 0)).toPoint());
        QTest::mouseRelease(slider, Qt::LeftButton, {}, (grab + QPointF(r.dragBy, 0)).toPoint());
        // toPoint() rounds to whole pixels, each worth 100 / travel seconds, so the time can only
        // be matched within a tolerance. Playback must also be running again, as the press had
        // paused it.
        EXPECT_NEAR(player->core()->currentDuration(), r.seconds, 1.5);
        EXPECT_EQ(player->core()->playState(), CLPlayerPlayState::playing);
    }
}

// A recording that played to its end and is dragged back plays on from where the thumb was let go.
TEST_F(CLPlayerViewTest, AfterTheEndDraggingBackPlaysOnFromThere)
{
    player->setUrl(QUrl(QStringLiteral("http://127.0.0.1/clip.avi")));
    player->play();
    media->becomeReady(100);
    // The position is set before the end is reported, so whoever reads it during the callback
    // finds 100 of 100 seconds and the slider at 1.
    media->at = 100;
    media->playedToEnd();
    CLPlayerContentView *overlay = player->contentView();
    ASSERT_EQ(overlay->playState(), CLPlayerPlayState::ended);
    CLSlider *slider = overlay->sliderView();
    ASSERT_DOUBLE_EQ(slider->value(), 1);
    const double travel = slider->trackRect().width() - 2;
    const QPointF grab = slider->trackOrigin() + QPointF(slider->thumbRect().center().x(), 1);
    // The thumb starts at 1 and goes back by 0.7 of its travel, which leaves 0.3 of 100 seconds,
    // or 30.
    const QPointF letGo = grab - QPointF(travel * 0.7, 0);
    QTest::mousePress(slider, Qt::LeftButton, {}, grab.toPoint());
    // Grabbing the thumb turns ended into pause; only the release starts playback again.
    EXPECT_EQ(overlay->playState(), CLPlayerPlayState::pause);
    QTest::mouseMove(slider, letGo.toPoint());
    // Forgets the earlier calls, so that the check below sees just what the release asks for. A
    // "seek 0" there would mean a restart from the beginning instead of from the thumb.
    media->calls.clear();
    QTest::mouseRelease(slider, Qt::LeftButton, {}, letGo.toPoint());
    EXPECT_EQ(overlay->playState(), CLPlayerPlayState::playing);
    EXPECT_FALSE(media->calls.contains(QStringLiteral("seek 0"))) << media->calls.join(QLatin1Char(',')).toStdString();
    // The engine and the core are checked separately: the seek has to reach the fake, and the
    // player's own time has to agree with it.
    EXPECT_NEAR(media->at, 30, 1.5);
    EXPECT_NEAR(player->core()->currentDuration(), 30, 1.5);
    EXPECT_TRUE(overlay->playButton()->isSelected());
}

// The time labels keep their width while the time runs.
TEST_F(CLPlayerViewTest, TheTimeLabelsHaveEvenDigits)
{
    for (QLabel *label : {player->contentView()->currentDurationLabel(), player->contentView()->totalDurationLabel()}) {
        EXPECT_EQ(label->font().pixelSize(), 14);
        const QFontMetricsF metrics(label->font());
        // Comparing each digit with 0 is enough to show that all ten are equally wide. With uneven
        // digits a label would change its width from one second to the next.
        for (char digit = '1'; digit <= '9'; ++digit)
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QLatin1Char(digit)),
                             metrics.horizontalAdvance(QLatin1Char('0')));
    }
}

TEST_F(CLPlayerViewTest, FullScreenCoversTheWindowAndComesBackToItsPlace)
{
    const QRect before = player->geometry();
    const QRect titleBefore = player->contentView()->titleLabel()->geometry();
    QWidget *parent = player->parentWidget();
    // Set before the click, so that the profile already applies when the full-screen layout is
    // made.
    QDLDeviceInfo::setProfile(QDLDeviceInfo::profileNamed(QStringLiteral("notched")));
    click(player->contentView()->fullButton());
    ASSERT_NE(player->fullScreenController(), nullptr);
    EXPECT_EQ(player->parentWidget(), player->fullScreenController());
    // A quarter of a second from the small frame to the whole window.
    EXPECT_EQ(player->contentView()->screenState(), CLPlayerScreenState::animating);
    // Checked right after the click, before the event loop can carry the animation on; a wait
    // placed earlier would miss this state.
    EXPECT_LT(player->width(), phone.window->width());
    WAIT_TRUE(player->isFullScreen());
    EXPECT_EQ(player->size(), phone.window->size());
    EXPECT_TRUE(player->contentView()->fullButton()->isSelected());
    // On its side a notched phone keeps the controls clear of the notch and of the home indicator.
    EXPECT_EQ(player->contentView()->playButton()->x(), 10 + 44);
    // Both edges keep the usual margin of 10 plus 44 for the notched profile. As above, right()
    // needs + 1 to give the true edge.
    EXPECT_EQ(player->contentView()->fullButton()->geometry().right() + 1, player->width() - 10 - 44);
    // The back button only acts in full screen.
    click(player->contentView()->backButton());
    // The stage is given up at once, while the player is still shrinking; the wait that follows
    // covers the rest of the way back.
    EXPECT_EQ(player->fullScreenController(), nullptr);
    WAIT_TRUE(!player->isFullScreen() && player->contentView()->screenState() == CLPlayerScreenState::small);
    // The profile is global and must not reach later tests. The play button is then expected at
    // its plain margin of 10 again.
    QDLDeviceInfo::setProfile(std::nullopt);
    EXPECT_EQ(player->parentWidget(), parent);
    EXPECT_EQ(player->contentView()->playButton()->x(), 10);
    EXPECT_EQ(player->geometry(), before);
    EXPECT_FALSE(player->contentView()->fullButton()->isSelected());
    // The title takes the back button's place again.
    EXPECT_EQ(player->contentView()->titleLabel()->geometry(), titleBefore);
}

// The phone turned: landscape shows the player full screen in a window turned to landscape, upright puts it back;
// flat or upside down changes nothing. On the desktop the user turns the phone with Ctrl+Left and Ctrl+Right.
TEST_F(CLPlayerViewTest, TurningThePhoneEntersAndLeavesFullScreen)
{
    DesktopDevice::install(phone.window.get(), Qt::black);
    const QSize upright = phone.window->size();
    const QRect small = player->geometry();
    using O = DeviceOrientation;
    struct Step
    {
        const char *label;
        O::Orientation turnTo;
        // The stage mirrors the turn: landscape right gives the left controller and landscape left
        // the right one. The rows form one sequence, each starting from the orientation and stage
        // the previous row left. That is why landscape right after upside down keeps the
        // right-hand stage: the player is already in full screen.
        const char *stage;
    } steps[] = {{"landscape right", O::landscapeRight, "CLFullScreenLeftController"},
                 {"flat keeps it", O::faceUp, "CLFullScreenLeftController"},
                 {"upright leaves", O::portrait, ""},
                 {"landscape left", O::landscapeLeft, "CLFullScreenRightController"},
                 {"upside down keeps it", O::portraitUpsideDown, "CLFullScreenRightController"},
                 {"right from upside down enters nothing new", O::landscapeRight, "CLFullScreenRightController"},
                 {"upright again", O::portrait, ""}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.label);
        O::shared().setOrientation(step.turnTo);
        // A non-empty stage name means that the player should be in full screen after this step.
        const bool full = *step.stage != 0;
        // The stage changes together with the orientation, so it is compared before any waiting.
        EXPECT_EQ(stageName(), QLatin1String(step.stage));
        WAIT_TRUE(player->isFullScreen() == full &&
                  player->contentView()->screenState() != CLPlayerScreenState::animating);
        // The window turns as well: its width and height swap in landscape and swap back upright.
        // Waiting for it keeps the next step from starting halfway through a turn.
        WAIT_TRUE(phone.window->size() == (full ? upright.transposed() : upright));
        if (full) {
            EXPECT_EQ(player->size(), phone.window->size());
        } else {
            EXPECT_EQ(player->parentWidget(), screen);
            EXPECT_EQ(player->geometry(), small);
        }
    }

    // The keys turn the phone a quarter at a time.
    phone.window->activateWindow();
    // The key events are sent only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(phone.window.get()));
    QTest::keyClick(phone.window.get(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(O::shared().orientation(), O::landscapeLeft);
    EXPECT_EQ(stageName(), QStringLiteral("CLFullScreenRightController"));
    WAIT_TRUE(player->isFullScreen());
    // One turn to the right undoes the turn to the left, so the phone is upright again and the
    // player leaves full screen.
    QTest::keyClick(phone.window.get(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(O::shared().orientation(), O::portrait);
    WAIT_TRUE(player->contentView()->screenState() == CLPlayerScreenState::small);
    WAIT_TRUE(phone.window->size() == upright);

    // The button always shows the right-hand stage, whichever way the phone is held.
    click(player->contentView()->fullButton());
    EXPECT_EQ(stageName(), QStringLiteral("CLFullScreenRightController"));
}

TEST_F(CLPlayerViewTest, WithoutAutoRotateOnlyTheButtonEntersFullScreen)
{
    // The fixture's player was built with the default configuration and would still follow the
    // phone's turns, so it has to go first. Deleting a QWidget by hand also removes it from its
    // parent's children.
    delete player;
    CLPlayerConfigure config;
    config.isAutoRotate = false;
    player = new CLPlayer(config, screen, CLGCDTimer::manualFactory());
    player->setGeometry(0, 100, 375, 206);
    player->show();
    DeviceOrientation::shared().setOrientation(DeviceOrientation::landscapeRight);
    EXPECT_FALSE(player->isFullScreen());
    click(player->contentView()->fullButton());
    WAIT_TRUE(player->isFullScreen());
    DeviceOrientation::shared().setOrientation(DeviceOrientation::portrait);
    // Turning upright does not end full screen either: with auto-rotation off, the orientation is
    // ignored in both directions.
    EXPECT_TRUE(player->isFullScreen());
}

// Up and down over the full-screen picture: the left half changes the screen's brightness (the window's veil
// follows), the right half the volume. Sideways, on the bars or on the small player nothing changes, and a pan is
// not taken for a tap.
TEST_F(CLPlayerViewTest, InFullScreenAnUpOrDownPanSetsBrightnessOrVolume)
{
    DesktopDevice *device = DesktopDevice::install(phone.window.get(), Qt::black);
    DeviceLevel &brightness = DeviceLevel::screenBrightness();
    DeviceLevel &volume = DeviceLevel::systemVolume();
    brightness.setValue(0.5);
    volume.setValue(0.5);
    CLPlayerContentView *overlay = player->contentView();

    // Both points lie on the small player, which covers y 100 to 305, so it is the screen state
    // that refuses the pan and not a miss.
    swipe(phone.window.get(), QPoint(60, 280), QPoint(60, 140));
    EXPECT_DOUBLE_EQ(brightness.value(), 0.5) << "the small player takes no pan";

    click(overlay->fullButton());
    WAIT_TRUE(player->isFullScreen());
    WAIT_TRUE(phone.window->width() > phone.window->height());
    // Remembered to show that a swipe is not taken for a tap, which would toggle the bars.
    const bool barsShown = overlay->isShowToolView();
    struct Row
    {
        const char *label;
        QPoint from, to;
        // The levels carry over from row to row, so the order matters: brightness stays at 0.0 in
        // the last two rows because the fourth left it there. Each vertical swipe on the picture
        // is expected to run into an end of the range, 0 or 1, so the results do not hang on its
        // exact speed. The second row starts on the bottom bar and changes nothing, although it
        // ends over the picture.
        double brightness, volume;
    } rows[] = {{"sideways", {200, 200}, {500, 215}, 0.5, 0.5},
                {"up from the bottom bar", {400, 350}, {400, 100}, 0.5, 0.5},
                {"up on the left", {100, 300}, {100, 100}, 1.0, 0.5},
                {"down on the left", {100, 100}, {100, 300}, 0.0, 0.5},
                {"down on the right", {700, 100}, {700, 300}, 0.0, 0.0},
                {"up on the right", {700, 300}, {700, 100}, 0.0, 1.0}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        swipe(phone.window.get(), r.from, r.to);
        EXPECT_DOUBLE_EQ(brightness.value(), r.brightness);
        EXPECT_DOUBLE_EQ(volume.value(), r.volume);
        // The direction is forgotten when the finger lifts, so the next pan chooses its half
        // afresh.
        EXPECT_EQ(overlay->panDirection(), CLPanDirection::unknow);
        EXPECT_EQ(overlay->isShowToolView(), barsShown);
    }

    // At the darkest the veil lies over everything, the stage included.
    QCoreApplication::processEvents();
    EXPECT_TRUE(device->veil()->isVisible());
    // Qt paints siblings in the order of the child list, so the last child lies on top, above the
    // full-screen stage.
    EXPECT_EQ(phone.window->children().constLast(), device->veil());
    brightness.setValue(1);
    EXPECT_FALSE(device->veil()->isVisible());
}

TEST_F(CLPlayerViewTest, ATapShowsAndHidesTheBarsAndTheyFadeOnTheirOwn)
{
    CLPlayerContentView *overlay = player->contentView();
    EXPECT_TRUE(overlay->isShowToolView());
    // The middle of the overlay lies clear of the bars, so the click counts as a tap on the
    // picture and not on a button.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(overlay->width() / 2, overlay->height() / 2));
    EXPECT_FALSE(overlay->isShowToolView());
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(overlay->width() / 2, overlay->height() / 2));
    EXPECT_TRUE(overlay->isShowToolView());
    ASSERT_NE(overlay->autoFadeOutTimer(), nullptr);
    EXPECT_DOUBLE_EQ(overlay->autoFadeOutTimer()->delaySecs(), 8.25);
    // Fires the timer by hand instead of waiting 8.25 seconds. The accessor returns a pointer to
    // const, hence the cast.
    const_cast<CLGCDTimer *>(overlay->autoFadeOutTimer())->fire();
    QCoreApplication::processEvents();
    EXPECT_FALSE(overlay->isShowToolView());
}

// Runs without the fixture, so it installs its own factory and needs no phone or screen. The
// default configuration leaves the more panel switched on, unlike the fixture's.
TEST(CLPlayerMorePanel, RatesAndFillModesReachThePlayer)
{
    CLPlayer::backendFactory() = [](QWidget *) { return std::make_unique<FakeMediaBackend>(); };
    CLPlayer player(CLPlayerConfigure{}, nullptr, CLGCDTimer::manualFactory());
    player.resize(812, 375);
    player.show();
    CLPlayerContentView *overlay = player.contentView();
    overlay->openMorePanel();
    ASSERT_TRUE(overlay->morePanel()->isVisible());
    EXPECT_FALSE(overlay->isShowToolView());
    // The buttons are found by object name, built from the rate's title or the fill mode's text
    // key. Changing a title or key in the rules therefore breaks these lookups too.
    auto *rate = overlay->morePanel()->findChild<KitButton *>(QStringLiteral("rate_1.5"));
    auto *fit = overlay->morePanel()->findChild<KitButton *>(QStringLiteral("gravity_Living_Player_Fit"));
    ASSERT_TRUE(rate && fit);
    EXPECT_EQ(fit->title(), QStringLiteral("Fit"));
    QTest::mouseClick(rate, Qt::LeftButton, {}, rate->rect().center());
    EXPECT_FLOAT_EQ(player.core()->rate(), 1.5f);
    QTest::mouseClick(fit, Qt::LeftButton, {}, fit->rect().center());
    EXPECT_EQ(player.core()->videoGravity(), CLVideoGravity::resizeAspect);
    // Choosing a rate and a fill mode leaves the panel open, so several settings can be changed in
    // one visit.
    EXPECT_TRUE(overlay->isShowMorePanel());
    // A tap beside the panel closes it and brings the bars back.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(20, 180));
    EXPECT_FALSE(overlay->isShowMorePanel());
    EXPECT_TRUE(overlay->isShowToolView());
}

} // namespace
