#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// A timer with a start delay, an interval and a repeat flag, on the main loop, that can be suspended, resumed and
// cancelled at any point: a suspended timer delivers nothing and, resumed, goes on counting. A non-repeating timer
// cancels itself after its one event. Destroying it cancels it. The action gets the number of events so far.
class CLGCDTimer : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(int actionTimes)>;
    CLGCDTimer(double interval, double delaySecs, bool repeats, Action action, QObject *parent = nullptr);
    ~CLGCDTimer() override;

    void start();
    void suspend();
    void resume();
    void cancel();

    bool isRuning() const { return m_running; }
    bool isCancelled() const { return m_cancelled; }
    int actionTimes() const { return m_actionTimes; }
    double interval() const { return m_interval; }
    double delaySecs() const { return m_delay; }
    bool repeats() const { return m_repeats; }

    // One event, as the clock would deliver it (the fake clock of tests calls it).
    void fire();

    // Makes the timers of a player or overlay; tests give one that never schedules, so they fire by hand.
    using Factory = std::function<std::unique_ptr<CLGCDTimer>(double interval, double delay, bool repeats, Action)>;
    static Factory defaultFactory();
    // Timers that keep every state but never schedule: their events come only from fire().
    static Factory manualFactory();
    void setManual(bool manual) { m_manual = manual; }

private:
    void arm();

    bool m_running = false;
    bool m_cancelled = false;
    bool m_manual = false;
    double m_interval;
    double m_delay;
    bool m_repeats;
    Action m_action;
    int m_actionTimes = 0;
    bool m_started = false;
    bool m_delayPassed = false;
    QTimer m_timer;
};
