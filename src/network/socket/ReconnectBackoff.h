#pragma once

#include <QtGlobal>

#include <functional>

// Delay before the next reconnection attempt: exponential with jitter, capped, and back to the start once a
// connection has stayed up long enough. Clock and random source are injectable for tests.
class ReconnectBackoff
{
public:
    struct Options
    {
        int initialMs = 500;
        int maxMs = 30000;
        double factor = 2.0;
        // Part of each delay that is random: 0.5 gives a delay in [d/2, d].
        double jitter = 0.5;
        // A connection up at least this long resets the schedule.
        int stableAfterMs = 30000;
    };
    using Clock = std::function<qint64()>;  // milliseconds, monotonic
    using Random = std::function<double()>; // uniform in [0, 1)

    ReconnectBackoff();
    explicit ReconnectBackoff(Options options, Clock clock = {}, Random random = {});

    // The delay for the next attempt; each call moves one step up the schedule.
    int nextDelayMs();
    void connectionEstablished();
    // A connection that lasted stableAfterMs or longer starts the schedule again.
    void connectionLost();
    void reset() { m_attempt = 0; }
    int attempt() const { return m_attempt; }
    const Options &options() const { return m_options; }

private:
    Options m_options;
    Clock m_clock;
    Random m_random;
    int m_attempt = 0;
    qint64 m_connectedAt = -1;
};
