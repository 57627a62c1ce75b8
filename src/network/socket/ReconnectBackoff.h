#pragma once

#include <QtGlobal>

#include <functional>

// Delay before the next reconnection attempt: the first retry at once, then doubling with jitter up to a short cap, so
// that a refusing server is not hammered in a busy loop yet a server that is back is found within the cap. Back to the
// start once a connection has stayed up long enough (its owner also resets it when a connection proves to work).
// Clock and random source are injectable for tests.
class ReconnectBackoff
{
public:
    struct Options
    {
        // Delay of the first retry that waits (the second one when firstAtOnce).
        int initialMs = 250;
        // No two attempts further apart than this: quotes flow again soon after the server is back.
        int maxMs = 1000;
        double factor = 2.0;
        // Part of each delay that is random: 0.5 gives a delay in [d/2, d].
        double jitter = 0.5;
        // A connection up at least this long resets the schedule.
        int stableAfterMs = 30000;
        // The first retry after a drop or a failure goes out without a delay.
        bool firstAtOnce = true;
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
