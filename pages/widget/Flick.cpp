/*
 * Turns a finger's recorded path into a speed and plays that speed out as a slowing motion. A
 * press starts a new path, moves extend it and the release speed is read from it; a timer then
 * hands the step callback the total distance since the start. Each tick computes from the clock,
 * not from a count of ticks, so late ticks make the motion coarser but not longer.
 */
#include "Flick.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace lumen {

namespace {
constexpr int frameMs = 16;

double decay()
{
    // The speed after t ms is v * 0.998^t, so the distance covered is the speed lost divided by
    // this rate, about 0.002.
    return -std::log(Flick::decelerationRate);
}
} // namespace

Flick::Flick(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(frameMs);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &Flick::tick);
}

std::function<qint64()> &Flick::clock()
{
    static std::function<qint64()> now = [] {
        static QElapsedTimer steady;
        if (!steady.isValid())
            steady.start();
        return steady.elapsed();
    };
    return now;
}

void Flick::press(quint64 timestamp, double position)
{
    m_samples = {{timestamp, position}};
}

void Flick::move(quint64 timestamp, double position)
{
    m_samples.append({timestamp, position});
    while (m_samples.size() > 2 && timestamp - m_samples.first().first > quint64(sampleMs))
        m_samples.removeFirst();
}

double Flick::releaseSpeed(quint64 timestamp, double position) const
{
    if (m_samples.isEmpty() || timestamp < m_samples.last().first ||
        timestamp - m_samples.last().first > quint64(restMs))
        return 0;
    // From the oldest move of the last span to the release.
    auto oldest = m_samples.cbegin();
    // With samples at 0 and 100 ms and a release at 120, the first is older than 80 ms, so the
    // speed is measured from the second.
    while (oldest + 1 != m_samples.cend() && timestamp - oldest->first > quint64(sampleMs))
        ++oldest;
    const double ms = double(std::max<quint64>(1, timestamp - oldest->first));
    const double speed = (position - oldest->second) / ms;
    if (std::abs(speed) < startSpeed)
        return 0;
    return std::clamp(speed, -maximumSpeed, maximumSpeed);
}

double Flick::distanceFor(double speed)
{
    const double excess = std::max(0.0, std::abs(speed) - restSpeed);
    // From speed 1, the loss down to restSpeed is 0.995, which gives about 497 points.
    return std::copysign(excess / decay(), speed);
}

double Flick::speedFor(double distance)
{
    if (distance == 0)
        return 0;
    return std::copysign(std::abs(distance) * decay() + restSpeed, distance);
}

void Flick::start(double speed)
{
    stop();
    if (std::abs(speed) <= restSpeed)
        return;
    m_speed = speed;
    m_startMs = clock()();
    m_timer->start();
}

void Flick::stop()
{
    m_timer->stop();
    m_speed = 0;
}

bool Flick::isRunning() const
{
    return m_timer->isActive();
}

void Flick::tick()
{
    const double t = double(std::max<qint64>(0, clock()() - m_startMs));
    const double speedNow = std::abs(m_speed) * std::pow(decelerationRate, t);
    // Past the moment it slows below the visible speed, it rests where the whole coasting takes it.
    const bool done = speedNow <= restSpeed;
    const double travelled =
        done ? distanceFor(m_speed) : std::copysign((std::abs(m_speed) - speedNow) / decay(), m_speed);
    const bool moved = step ? step(travelled) : false;
    if (done || !moved) {
        // Stopped before finished is called, so its handler sees the coasting at rest and can
        // start another. With no step set, the first tick ends here.
        stop();
        if (finished)
            finished();
    }
}

} // namespace lumen
