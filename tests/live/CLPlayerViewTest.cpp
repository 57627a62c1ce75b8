#include "FakeMediaBackend.h"
#include "base/KitTestSupport.h"
#include "base/controller/BaseViewController.h"
#include "base/view/KitButton.h"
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
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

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
