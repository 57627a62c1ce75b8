#include "FakeMediaBackend.h"
#include "base/KitTestSupport.h"
#include "base/controller/BaseViewController.h"
#include "base/view/KitButton.h"
#include "platform/DeviceLevel.h"
#include "platform/DeviceOrientation.h"
#include "platform/ui/DesktopDevice.h"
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

class CLPlayerViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CLPlayer::backendFactory() = [this](QWidget *) {
            auto owned = std::make_unique<FakeMediaBackend>();
            media = owned.get();
            return owned;
        };
        screen = new BaseViewController;
        phone.setRoot(screen);
        ASSERT_TRUE(waitFor([this] { return screen->isVisible(); }));
        CLPlayerConfigure config;
        config.isShowMorePanel = false;
        config.topBarHiddenStyle = CLPlayerTopBarHiddenStyle::never;
        player = new CLPlayer(config, screen, CLGCDTimer::manualFactory());
        player->setGeometry(0, 100, 375, 206);
        player->show();
    }
    void TearDown() override
    {
        DeviceOrientation::shared().setOrientation(DeviceOrientation::portrait);
        DeviceLevel::screenBrightness().setValue(1);
        DeviceLevel::systemVolume().setValue(1);
    }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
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
    media->becomeReady(3725);
    CLPlayerContentView *overlay = player->contentView();
    EXPECT_EQ(overlay->playState(), CLPlayerPlayState::playing);
    EXPECT_TRUE(overlay->playButton()->isSelected());
    EXPECT_EQ(overlay->totalDurationLabel()->text(), QStringLiteral("01:02:05"));
    click(overlay->playButton());
    EXPECT_EQ(overlay->playState(), CLPlayerPlayState::pause);
    EXPECT_FALSE(overlay->playButton()->isSelected());
    EXPECT_TRUE(player->core()->isUserPause());
    click(overlay->playButton());
    EXPECT_EQ(overlay->playState(), CLPlayerPlayState::playing);
    // The more button stays away when the panel is off.
    EXPECT_TRUE(overlay->moreButton()->isHidden());

    // Captions start on; the caption button sits between the total time and the full-screen button and switches
    // them off and on again.
    EXPECT_TRUE(media->captions);
    EXPECT_TRUE(overlay->captionButton()->isSelected());
    EXPECT_EQ(overlay->captionButton()->geometry().right() + 1, overlay->fullButton()->geometry().left());
    EXPECT_LT(overlay->totalDurationLabel()->geometry().right(), overlay->captionButton()->geometry().left());
    click(overlay->captionButton());
    EXPECT_FALSE(overlay->captionButton()->isSelected());
    EXPECT_FALSE(media->captions);
    click(overlay->captionButton());
    EXPECT_TRUE(media->captions);
}

TEST_F(CLPlayerViewTest, TheSliderTakesATouchBesideItsThinTrack)
{
    player->setUrl(QUrl(QStringLiteral("http://127.0.0.1/clip.avi")));
    player->play();
    media->becomeReady(100);
    CLSlider *slider = player->contentView()->sliderView();
    ASSERT_TRUE(slider->isEnabled());
    // A press a little above the 2-point track, half way along, seeks there and plays on release.
    const QPoint half(slider->width() / 2, slider->height() / 2 - 6);
    QTest::mousePress(slider, Qt::LeftButton, {}, half);
    EXPECT_EQ(player->core()->playState(), CLPlayerPlayState::pause);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, half);
    EXPECT_NEAR(player->core()->currentDuration(), 50, 3);
    EXPECT_EQ(player->core()->playState(), CLPlayerPlayState::playing);
}

TEST_F(CLPlayerViewTest, FullScreenCoversTheWindowAndComesBackToItsPlace)
{
    const QRect before = player->geometry();
    const QRect titleBefore = player->contentView()->titleLabel()->geometry();
    QWidget *parent = player->parentWidget();
    click(player->contentView()->fullButton());
    ASSERT_NE(player->fullScreenController(), nullptr);
    EXPECT_EQ(player->parentWidget(), player->fullScreenController());
    EXPECT_EQ(player->size(), phone.window->size());
    EXPECT_TRUE(player->contentView()->fullButton()->isSelected());
    EXPECT_TRUE(player->isFullScreen());
    // The back button only acts in full screen.
    click(player->contentView()->backButton());
    EXPECT_FALSE(player->isFullScreen());
    EXPECT_EQ(player->parentWidget(), parent);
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
        const bool full = *step.stage != 0;
        EXPECT_EQ(stageName(), QLatin1String(step.stage));
        EXPECT_EQ(player->isFullScreen(), full);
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(phone.window.get()));
    QTest::keyClick(phone.window.get(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(O::shared().orientation(), O::landscapeLeft);
    EXPECT_EQ(stageName(), QStringLiteral("CLFullScreenRightController"));
    QTest::keyClick(phone.window.get(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(O::shared().orientation(), O::portrait);
    EXPECT_FALSE(player->isFullScreen());
    WAIT_TRUE(phone.window->size() == upright);

    // The button always shows the right-hand stage, whichever way the phone is held.
    click(player->contentView()->fullButton());
    EXPECT_EQ(stageName(), QStringLiteral("CLFullScreenRightController"));
}

TEST_F(CLPlayerViewTest, WithoutAutoRotateOnlyTheButtonEntersFullScreen)
{
    delete player;
    CLPlayerConfigure config;
    config.isAutoRotate = false;
    player = new CLPlayer(config, screen, CLGCDTimer::manualFactory());
    player->setGeometry(0, 100, 375, 206);
    player->show();
    DeviceOrientation::shared().setOrientation(DeviceOrientation::landscapeRight);
    EXPECT_FALSE(player->isFullScreen());
    click(player->contentView()->fullButton());
    EXPECT_TRUE(player->isFullScreen());
    DeviceOrientation::shared().setOrientation(DeviceOrientation::portrait);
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

    swipe(phone.window.get(), QPoint(60, 280), QPoint(60, 140));
    EXPECT_DOUBLE_EQ(brightness.value(), 0.5) << "the small player takes no pan";

    click(overlay->fullButton());
    ASSERT_TRUE(player->isFullScreen());
    WAIT_TRUE(phone.window->width() > phone.window->height());
    const bool barsShown = overlay->isShowToolView();
    struct Row
    {
        const char *label;
        QPoint from, to;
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
        EXPECT_EQ(overlay->panDirection(), CLPanDirection::unknow);
        EXPECT_EQ(overlay->isShowToolView(), barsShown);
    }

    // At the darkest the veil lies over everything, the stage included.
    QCoreApplication::processEvents();
    EXPECT_TRUE(device->veil()->isVisible());
    EXPECT_EQ(phone.window->children().constLast(), device->veil());
    brightness.setValue(1);
    EXPECT_FALSE(device->veil()->isVisible());
}

TEST_F(CLPlayerViewTest, ATapShowsAndHidesTheBarsAndTheyFadeOnTheirOwn)
{
    CLPlayerContentView *overlay = player->contentView();
    EXPECT_TRUE(overlay->isShowToolView());
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(overlay->width() / 2, overlay->height() / 2));
    EXPECT_FALSE(overlay->isShowToolView());
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(overlay->width() / 2, overlay->height() / 2));
    EXPECT_TRUE(overlay->isShowToolView());
    ASSERT_NE(overlay->autoFadeOutTimer(), nullptr);
    EXPECT_DOUBLE_EQ(overlay->autoFadeOutTimer()->delaySecs(), 8.25);
    const_cast<CLGCDTimer *>(overlay->autoFadeOutTimer())->fire();
    QCoreApplication::processEvents();
    EXPECT_FALSE(overlay->isShowToolView());
}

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
    auto *rate = overlay->morePanel()->findChild<KitButton *>(QStringLiteral("rate_1.5"));
    auto *fit = overlay->morePanel()->findChild<KitButton *>(QStringLiteral("gravity_Living_Player_Fit"));
    ASSERT_TRUE(rate && fit);
    EXPECT_EQ(fit->title(), QStringLiteral("Fit"));
    QTest::mouseClick(rate, Qt::LeftButton, {}, rate->rect().center());
    EXPECT_FLOAT_EQ(player.core()->rate(), 1.5f);
    QTest::mouseClick(fit, Qt::LeftButton, {}, fit->rect().center());
    EXPECT_EQ(player.core()->videoGravity(), CLVideoGravity::resizeAspect);
    EXPECT_TRUE(overlay->isShowMorePanel());
    // A tap beside the panel closes it and brings the bars back.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(20, 180));
    EXPECT_FALSE(overlay->isShowMorePanel());
    EXPECT_TRUE(overlay->isShowToolView());
}

} // namespace
