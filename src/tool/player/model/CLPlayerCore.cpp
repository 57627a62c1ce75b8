/*
 * Turns requests from the controls and reports from the backend into one play state and the
 * signals that go with it. setUrl() loads an item, and a play or pause asked for before it is
 * ready is kept in m_wait until onStatus() carries it out. From then on a 0.1 second timer reads
 * the position through updatePlaybackTime(); when the buffer runs short, waitForBuffer() pauses
 * the backend and tries again after 3 seconds. The end, failure and hundredths signals are queued,
 * so their handlers run after the call that caused them.
 */
#include "CLPlayerCore.h"

#include <QPointer>

#include <cmath>

CLPlayerCore::CLPlayerCore(std::unique_ptr<MediaBackend> backend, CLGCDTimer::Factory timers, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_timers(timers ? std::move(timers) : CLGCDTimer::defaultFactory())
{
    // The callbacks hold this token weakly. m_alive is the last member declared and so the first
    // destroyed: a report the backend makes during its own destruction finds nothing to lock and
    // is dropped.
    std::weak_ptr<bool> alive = m_alive;
    m_backend->statusChanged = [this, alive](MediaBackend::Status status, const QString &error) {
        if (alive.lock())
            onStatus(status, error);
    };
    m_backend->bufferChanged = [this, alive](double value) {
        if (!alive.lock())
            return;
        m_buffer = CLPlayerRules::fraction(value, 1);
        Q_EMIT bufferChanged(m_buffer, true);
    };
    m_backend->bufferEmpty = [this, alive] {
        if (alive.lock())
            waitForBuffer();
    };
    m_backend->playedToEnd = [this, alive] {
        if (alive.lock())
            didPlaybackEnds();
    };
}

CLPlayerCore::~CLPlayerCore()
{
    *m_alive = false;
    m_sliderTimer.reset();
    m_bufferTimer.reset();
}

void CLPlayerCore::setUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (url.isEmpty() || !url.isValid() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https") && !url.isLocalFile()))
        return;
    stop();
    m_url = url;
    m_backend->load(url);
    // A gravity set while there was no item was only stored, so it is handed over with each load.
    // Captions start enabled for each item, whatever was chosen for the last one.
    m_backend->setVideoGravity(m_gravity);
    m_backend->setCaptionsEnabled(true);
}

bool CLPlayerCore::isReady() const
{
    return m_backend->hasItem() && m_backend->status() == MediaBackend::Status::readyToPlay;
}

void CLPlayerCore::onStatus(MediaBackend::Status status, const QString &error)
{
    if (status == MediaBackend::Status::readyToPlay) {
        setPlayState(CLPlayerPlayState::readyToPlay);
        setTotal(m_backend->duration());
        std::weak_ptr<bool> alive = m_alive;
        m_sliderTimer = m_timers(0.1, 0, true, [this, alive](int) {
            if (alive.lock())
                updatePlaybackTime();
        });
        m_sliderTimer->start();
        if (m_wait == CLWaitReadyToPlayState::pause)
            pause();
        else if (m_wait == CLWaitReadyToPlayState::play)
            play();
    } else if (status == MediaBackend::Status::failed) {
        setPlayState(CLPlayerPlayState::failed);
        QPointer<CLPlayerCore> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, error] {
                if (self)
                    Q_EMIT self->didFail(error);
            },
            Qt::QueuedConnection);
    }
}

// A request made in the background or during the user's pause is dropped, not remembered. One made
// before the item is ready goes to m_wait, where the latest request wins: play() and then pause()
// leaves the item paused once it is ready.
void CLPlayerCore::play()
{
    if (m_background || m_userPause || !m_backend->hasItem())
        return;
    if (!isReady()) {
        m_wait = CLWaitReadyToPlayState::play;
        return;
    }
    if (!m_backend->isPlaybackLikelyToKeepUp()) {
        waitForBuffer();
        return;
    }
    // Must come before the state changes to playing, which would hide that the item had ended and
    // needs to go back to its start.
    if (m_playState == CLPlayerPlayState::ended)
        m_backend->seek(0);
    setPlayState(CLPlayerPlayState::playing);
    m_backend->play(m_rate);
    if (m_sliderTimer)
        m_sliderTimer->resume();
    m_wait = CLWaitReadyToPlayState::nomal;
}

void CLPlayerCore::pause()
{
    if (!isReady()) {
        m_wait = CLWaitReadyToPlayState::pause;
        return;
    }
    setPlayState(CLPlayerPlayState::pause);
    m_backend->pause();
    if (m_sliderTimer)
        m_sliderTimer->suspend();
    // Without this the pending buffer check would call play() up to 3 seconds later and undo the
    // pause.
    if (m_bufferTimer)
        m_bufferTimer->cancel();
    m_wait = CLWaitReadyToPlayState::nomal;
}

void CLPlayerCore::waitForBuffer()
{
    if (!isReady() || m_playState == CLPlayerPlayState::failed)
        return;
    m_backend->pause();
    if (m_sliderTimer)
        m_sliderTimer->suspend();
    if (m_bufferTimer)
        m_bufferTimer->cancel();
    setPlayState(CLPlayerPlayState::buffering);
    std::weak_ptr<bool> alive = m_alive;
    // Interval 0, delay 3, no repeat: one check 3 seconds from now. If the buffer is still short,
    // the check calls this method again, which makes the next timer.
    m_bufferTimer = m_timers(0, 3, false, [this, alive](int) {
        if (!alive.lock() || !m_backend->hasItem())
            return;
        // Deferred: the timer that calls this is replaced by the next wait.
        QMetaObject::invokeMethod(
            this,
            [this, alive] {
                if (!alive.lock() || !m_backend->hasItem())
                    return;
                if (m_backend->isPlaybackLikelyToKeepUp())
                    play();
                else
                    waitForBuffer();
            },
            Qt::QueuedConnection);
    });
    m_bufferTimer->start();
}

void CLPlayerCore::stop()
{
    m_backend->unload();
    m_userPause = false;
    m_wait = CLWaitReadyToPlayState::nomal;
    setPlayState(CLPlayerPlayState::unknow);
    m_buffer = 0;
    Q_EMIT bufferChanged(0, false);
    Q_EMIT progressChanged(0, false);
    Q_EMIT totalDurationChanged(0);
    Q_EMIT currentDurationChanged(0);
    // Cancelled, not suspended: the resume() in play() cannot wake it, and the next ready item
    // gets a new timer in onStatus().
    if (m_sliderTimer)
        m_sliderTimer->cancel();
}

void CLPlayerCore::setRate(float rate)
{
    if (rate == m_rate)
        return;
    m_rate = rate;
    // play() is where the backend receives the rate. If the user's pause or the background blocks
    // it, the new rate waits in m_rate for the next start.
    play();
}

void CLPlayerCore::setVideoGravity(CLVideoGravity gravity)
{
    if (gravity == m_gravity)
        return;
    m_gravity = gravity;
    if (m_backend->hasItem())
        m_backend->setVideoGravity(gravity);
}

void CLPlayerCore::didClickPlayButton(bool selected)
{
    // Set before play() is called, because play() does nothing while this flag is on.
    m_userPause = selected;
    if (selected)
        pause();
    else
        play();
}

void CLPlayerCore::didClickFailButton()
{
    if (!m_url.isEmpty())
        setUrl(m_url);
}

void CLPlayerCore::didClickCaptionButton(bool selected)
{
    m_backend->setCaptionsEnabled(selected);
}

// Leaves m_userPause alone, so releasing the slider can play on, unless the user had paused before
// touching it.
void CLPlayerCore::sliderTouchBegan()
{
    pause();
}

void CLPlayerCore::sliderValueChanged(double value)
{
    setCurrent(m_total * CLPlayerRules::fraction(value, 1));
    // Seeks to whole seconds, rounded up: with m_current at 47.5 the backend is sent to 48, while
    // the time announced was 47.5.
    if (m_backend->hasItem())
        m_backend->seek(std::ceil(m_current));
}

void CLPlayerCore::sliderTouchEnded(double value)
{
    if (!m_backend->hasItem())
        return;
    // Only a release at exactly 1.0 counts as the end; it takes the same path as an item that
    // played out.
    if (value == 1.0)
        didPlaybackEnds();
    else if (m_backend->isPlaybackLikelyToKeepUp())
        play();
    else
        waitForBuffer();
}

void CLPlayerCore::appDidEnterBackground()
{
    m_background = true;
    // An ended item stays ended, so that coming back does not play on at its end.
    if (m_playState != CLPlayerPlayState::ended)
        pause();
}

void CLPlayerCore::appDidEnterPlayground()
{
    m_background = false;
    if (m_playState != CLPlayerPlayState::ended)
        play();
}

void CLPlayerCore::updatePlaybackTime()
{
    if (!m_backend->hasItem() || m_backend->duration() <= 0)
        return;
    setCurrent(m_backend->position());
    setProgress(CLPlayerRules::fraction(m_current, m_total));
}

void CLPlayerCore::didPlaybackEnds()
{
    setCurrent(m_total);
    setProgress(1);
    setPlayState(CLPlayerPlayState::ended);
    // Suspended rather than cancelled, so that a replay through play() can resume it.
    if (m_sliderTimer)
        m_sliderTimer->suspend();
    QPointer<CLPlayerCore> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                Q_EMIT self->didPlayToEnd();
        },
        Qt::QueuedConnection);
}

void CLPlayerCore::setPlayState(CLPlayerPlayState state)
{
    if (state == m_playState)
        return;
    m_playState = state;
    Q_EMIT playStateChanged(state);
}

void CLPlayerCore::setTotal(double seconds)
{
    // Also keeps NaN out of the comparison below: NaN never equals itself, so each such report
    // would be announced as a change.
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    if (seconds == m_total)
        return;
    m_total = seconds;
    Q_EMIT totalDurationChanged(seconds);
}

void CLPlayerCore::setCurrent(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    if (seconds == m_current)
        return;
    m_current = seconds;
    // m_current itself may lie beyond the total; only the announced value is capped.
    Q_EMIT currentDurationChanged(std::min(m_total, m_current));
}

void CLPlayerCore::setProgress(double value)
{
    if (!std::isfinite(value))
        value = 0;
    if (value == m_progress)
        return;
    // The fraction is cut to whole hundredths, and didChangeProgress is sent only when that number
    // changes: 0.251 to 0.259 stays at 25 and sends nothing, 0.259 to 0.261 goes from 25 to 26 and
    // sends 0.26.
    const int oldHundredths = int(m_progress * 100);
    m_progress = value;
    Q_EMIT progressChanged(CLPlayerRules::fraction(value, 1), true);
    const int hundredths = int(value * 100);
    if (hundredths != oldHundredths) {
        QPointer<CLPlayerCore> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, hundredths] {
                if (self)
                    Q_EMIT self->didChangeProgress(hundredths / 100.0);
            },
            Qt::QueuedConnection);
    }
}
