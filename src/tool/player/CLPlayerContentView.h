#pragma once

#include "tool/player/model/CLGCDTimer.h"
#include "tool/player/model/CLPlayerConfigure.h"
#include "tool/player/model/CLPlayerRules.h"

#include <QMarginsF>
#include <QWidget>

#include <memory>

class CLRotateAnimationView;
class CLSlider;
class KitButton;
class KitView;
class PanGesture;
class QLabel;

// The player's controls: a top bar (back, title, more), a bottom bar (play, elapsed time, buffer bar with the
// position slider on it, total time, full screen), the loading dots, the failed button and the more panel with
// rates and fill modes. It holds no playback logic: the player sets its states and times, it reports every user
// action. Its bars hide a configured time after they were shown; a tap shows or hides them. In full screen an up
// or down pan changes the screen's brightness (left half) or the volume (right half).
class CLPlayerContentView : public QWidget
{
    Q_OBJECT
public:
    explicit CLPlayerContentView(const CLPlayerConfigure &config, CLGCDTimer::Factory timers = {},
                                 QWidget *parent = nullptr);
    ~CLPlayerContentView() override;

    CLPlayerPlayState playState() const { return m_playState; }
    void setPlayState(CLPlayerPlayState state);
    CLPlayerScreenState screenState() const { return m_screenState; }
    void setScreenState(CLPlayerScreenState state);
    void updateScreenState(CLPlayerScreenState state, QMarginsF insets);
    void setTitle(const QString &title);
    void setTotalDuration(double seconds);
    void setCurrentDuration(double seconds);
    void setProgress(double value);
    void setBuffer(double value);

    float currentRate() const { return m_currentRate; }
    void setCurrentRate(float rate);
    CLVideoGravity currentVideoGravity() const { return m_currentGravity; }
    void setCurrentVideoGravity(CLVideoGravity gravity);

    bool isShowToolView() const { return m_showToolView; }
    void setShowToolView(bool show);
    bool isShowMorePanel() const { return m_showMorePanel; }
    void openMorePanel();
    void closeMorePanel();

    // Read by tests and the player.
    KitView *topToolView() const { return m_topToolView; }
    KitView *bottomToolView() const { return m_bottomToolView; }
    KitButton *playButton() const { return m_playButton; }
    KitButton *fullButton() const { return m_fullButton; }
    KitButton *captionButton() const { return m_captionButton; }
    KitButton *moreButton() const { return m_moreButton; }
    KitButton *failButton() const { return m_failButton; }
    KitButton *backButton() const { return m_backButton; }
    CLSlider *sliderView() const { return m_slider; }
    QLabel *currentDurationLabel() const { return m_currentLabel; }
    QLabel *totalDurationLabel() const { return m_totalLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    CLRotateAnimationView *loadingView() const { return m_loadingView; }
    QWidget *morePanel() const { return m_morePanel; }
    double bufferValue() const { return m_buffer; }
    const CLGCDTimer *autoFadeOutTimer() const { return m_fadeTimer.get(); }
    bool hasMaskImage() const { return m_showsMask; }
    CLPanDirection panDirection() const { return m_panDirection; }

Q_SIGNALS:
    void didChangeRate(float rate);
    void didChangeVideoGravity(CLVideoGravity gravity);
    void didClickBackButton();
    void didClickPlayButton(bool selected);
    void didClickFullButton(bool selected);
    void didClickCaptionButton(bool selected);
    void didClickFailButton();
    void sliderTouchBegan();
    void sliderValueChanged(double value);
    void sliderTouchEnded(double value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void buildMorePanel();
    void buildPanGesture();
    bool isOnControls(QPoint p) const;
    void reloadMorePanel();
    void applyTopBarRule(CLPlayerScreenState state);
    void layoutBars();
    void startAutoFadeOutTimer();
    void cancelAutoFadeOutTimer();

    CLPlayerConfigure m_config;
    CLGCDTimer::Factory m_timers;
    std::unique_ptr<CLGCDTimer> m_fadeTimer;
    CLPlayerPlayState m_playState = CLPlayerPlayState::unknow;
    CLPlayerScreenState m_screenState = CLPlayerScreenState::small;
    QMarginsF m_insets;
    float m_currentRate = 1.0f;
    CLVideoGravity m_currentGravity = CLVideoGravity::resizeAspectFill;
    bool m_showToolView = true;
    bool m_showMorePanel = false;
    bool m_topHidden = true;
    bool m_showsMask = true;
    double m_buffer = 0;
    PanGesture *m_pan = nullptr;
    QPoint m_pressPoint;
    CLPanDirection m_panDirection = CLPanDirection::unknow;

    KitView *m_topToolView = nullptr;
    KitButton *m_backButton = nullptr;
    QLabel *m_titleLabel = nullptr;
    KitButton *m_moreButton = nullptr;
    KitView *m_bottomToolView = nullptr;
    KitButton *m_playButton = nullptr;
    QLabel *m_currentLabel = nullptr;
    KitView *m_progressView = nullptr;
    KitView *m_bufferFill = nullptr;
    CLSlider *m_slider = nullptr;
    QLabel *m_totalLabel = nullptr;
    KitButton *m_fullButton = nullptr;
    KitButton *m_captionButton = nullptr;
    CLRotateAnimationView *m_loadingView = nullptr;
    KitButton *m_failButton = nullptr;
    QWidget *m_morePanel = nullptr;
    QList<KitButton *> m_rateButtons;
    QList<KitButton *> m_gravityButtons;
};
