/*
 * Chains single shots of one QTimer into a repeating timer: start() and resume() arm a shot, its
 * timeout goes to fire(), and fire() runs the action and arms the next. Suspending or cancelling
 * stops the pending shot, and cancelling is final, since start() and resume() then do nothing.
 */
#include "CLGCDTimer.h"

#include <QPointer>

CLGCDTimer::CLGCDTimer(double interval, double delaySecs, bool repeats, Action action, QObject *parent)
    : QObject(parent)
    , m_interval(interval)
    , m_delay(delaySecs)
    , m_repeats(repeats)
    , m_action(std::move(action))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { fire(); });
}

CLGCDTimer::~CLGCDTimer()
{
    cancel();
}

void CLGCDTimer::start()
{
    if (m_cancelled)
        return;
    m_started = true;
    m_delayPassed = false;
    m_running = true;
    arm();
}

void CLGCDTimer::suspend()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
}

void CLGCDTimer::resume()
{
    if (m_running || m_cancelled)
        return;
    m_running = true;
    if (m_started)
        arm();
}

void CLGCDTimer::cancel()
{
    m_cancelled = true;
    m_running = false;
    m_timer.stop();
}

// The first shot waits the delay, later ones the interval, in whole milliseconds: 0.1 s gives 100.
// Time spent before a suspend is not kept, so a resume waits the full span again.
void CLGCDTimer::arm()
{
    if (m_manual)
        return;
    const double seconds = m_delayPassed ? m_interval : m_delay;
    m_timer.start(int(seconds * 1000));
}

void CLGCDTimer::fire()
{
    if (!m_running || m_cancelled)
        return;
    m_delayPassed = true;
    ++m_actionTimes;
    QPointer<CLGCDTimer> self(this);
    if (m_action)
        m_action(m_actionTimes);
    if (!self)
        return;
    if (!m_repeats) {
        cancel();
        m_action = nullptr;
        return;
    }
    // The action may have suspended, cancelled or restarted the timer, so a shot is armed only if
    // none is pending.
    if (m_running && !m_timer.isActive())
        arm();
}

CLGCDTimer::Factory CLGCDTimer::defaultFactory()
{
    return [](double interval, double delay, bool repeats, Action action) {
        return std::make_unique<CLGCDTimer>(interval, delay, repeats, std::move(action));
    };
}

CLGCDTimer::Factory CLGCDTimer::manualFactory()
{
    return [](double interval, double delay, bool repeats, Action action) {
        auto timer = std::make_unique<CLGCDTimer>(interval, delay, repeats, std::move(action));
        timer->setManual(true);
        return timer;
    };
}
