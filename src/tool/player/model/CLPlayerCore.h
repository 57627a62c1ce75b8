#pragma once

#include "CLGCDTimer.h"
#include "CLPlayerRules.h"
#include "MediaBackend.h"

#include <QObject>
#include <QUrl>

#include <memory>

// The player's state machine over a media backend: it waits for the item to be ready, plays, pauses (by the user
// or not), waits for the buffer and checks it again every 3 seconds, follows the item to its end, seeks from the
// slider, and pauses while the application is in the background. The play state it keeps is the one the controls
// overlay shows; every change is announced.
class CLPlayerCore : public QObject
{
    Q_OBJECT
public:
    enum class CLWaitReadyToPlayState { nomal, pause, play };

    explicit CLPlayerCore(std::unique_ptr<MediaBackend> backend, CLGCDTimer::Factory timers = {},
                          QObject *parent = nullptr);
    ~CLPlayerCore() override;

    MediaBackend *backend() const { return m_backend.get(); }

    // Only http(s) and local file addresses load; anything else leaves the player as it was.
    void setUrl(const QUrl &url);
    QUrl url() const { return m_url; }
    void play();
    void pause();
    void stop();
    void setRate(float rate);
    float rate() const { return m_rate; }
    void setVideoGravity(CLVideoGravity gravity);
    CLVideoGravity videoGravity() const { return m_gravity; }

    // The overlay's requests.
    void didClickPlayButton(bool selected);
    void didClickFailButton();
    void didClickCaptionButton(bool selected);
    void sliderTouchBegan();
    void sliderValueChanged(double value);
    void sliderTouchEnded(double value);

    // The application left or came back to the foreground.
    void appDidEnterBackground();
    void appDidEnterPlayground();

    CLPlayerPlayState playState() const { return m_playState; }
    CLWaitReadyToPlayState waitReadyToPlayState() const { return m_wait; }
    bool isUserPause() const { return m_userPause; }
    double totalDuration() const { return m_total; }
    double currentDuration() const { return m_current; }
    double playbackProgress() const { return m_progress; }
    double bufferProgress() const { return m_buffer; }
    const CLGCDTimer *sliderTimer() const { return m_sliderTimer.get(); }
    const CLGCDTimer *bufferTimer() const { return m_bufferTimer.get(); }

Q_SIGNALS:
    void playStateChanged(CLPlayerPlayState state);
    void totalDurationChanged(double seconds);
    // The elapsed time shown: never beyond the total.
    void currentDurationChanged(double seconds);
    // Slider position 0..1; animated when it moves by playback.
    void progressChanged(double value, bool animated);
    void bufferChanged(double value, bool animated);
    void didPlayToEnd();
    // Whole hundredths.
    void didChangeProgress(double progress);
    void didFail(const QString &error);

private:
    void setPlayState(CLPlayerPlayState state);
    void setTotal(double seconds);
    void setCurrent(double seconds);
    void setProgress(double value);
    void onStatus(MediaBackend::Status status, const QString &error);
    void updatePlaybackTime();
    void waitForBuffer();
    void didPlaybackEnds();
    bool isReady() const;

    std::unique_ptr<MediaBackend> m_backend;
    CLGCDTimer::Factory m_timers;
    std::unique_ptr<CLGCDTimer> m_sliderTimer;
    std::unique_ptr<CLGCDTimer> m_bufferTimer;
    QUrl m_url;
    CLPlayerPlayState m_playState = CLPlayerPlayState::unknow;
    CLWaitReadyToPlayState m_wait = CLWaitReadyToPlayState::nomal;
    bool m_userPause = false;
    bool m_background = false;
    float m_rate = 1.0f;
    CLVideoGravity m_gravity = CLVideoGravity::resizeAspectFill;
    double m_total = 0;
    double m_current = 0;
    double m_progress = 0;
    double m_buffer = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
