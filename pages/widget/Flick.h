#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

#include <functional>

class QTimer;

namespace lumen {

// The coasting after a flick, as a phone's scroll views move on: the finger's speed when it lets go decays by the
// same share every millisecond until it is too slow to see. The speed comes from the moves' own timestamps, so a
// finger that rests before it lets go starts nothing.
class Flick : public QObject
{
    Q_OBJECT
public:
    // The feel of the app's own scroll views: a phone's normal deceleration (the speed keeps this share of itself
    // per millisecond); slower than startSpeed (points per millisecond) a flick starts nothing, below restSpeed a
    // coasting stops; no faster than maximumSpeed.
    static constexpr double decelerationRate = 0.998;
    static constexpr double startSpeed = 0.25;
    static constexpr double restSpeed = 0.005;
    static constexpr double maximumSpeed = 8.0;
    // Only the moves of this last span before the release count, and a rest of restMs before it means no flick.
    static constexpr int sampleMs = 80;
    static constexpr int restMs = 80;

    explicit Flick(QObject *parent = nullptr);

    // The finger's path: its press, then each move, by the event's timestamp (ms) and position on the moving axis.
    void press(quint64 timestamp, double position);
    void move(quint64 timestamp, double position);
    // The finger's speed when it lets go there, in points per millisecond (0 for a resting finger).
    double releaseSpeed(quint64 timestamp, double position) const;

    // Coasts from speed (points per ms, the finger's direction); each step is given how far the content has come
    // since the start, and returns false when it cannot move further (an end is reached), which stops the coasting.
    void start(double speed);
    void stop();
    bool isRunning() const;
    std::function<bool(double travelled)> step;
    // The coasting came to rest by itself, or at an end (not by stop).
    std::function<void()> finished;

    // The distance a coasting from speed covers before it stops.
    static double distanceFor(double speed);
    // The speed that covers distance before it stops (the inverse of distanceFor).
    static double speedFor(double distance);

    // Milliseconds of a steady clock; tests set their own.
    static std::function<qint64()> &clock();

private:
    void tick();

    QList<std::pair<quint64, double>> m_samples;
    QTimer *m_timer;
    double m_speed = 0;
    qint64 m_startMs = 0;
};

} // namespace lumen
