/*
 * Works out reconnect delays from a step counter, and clears the counter when a lost connection
 * had stayed up long enough.
 */
#include "ReconnectBackoff.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

ReconnectBackoff::ReconnectBackoff()
    : ReconnectBackoff(Options{})
{}

ReconnectBackoff::ReconnectBackoff(Options options, Clock clock, Random random)
    : m_options(options)
    , m_clock(std::move(clock))
    , m_random(std::move(random))
{
    if (!m_clock) {
        m_clock = [] {
            static QElapsedTimer timer = [] {
                QElapsedTimer t;
                t.start();
                return t;
            }();
            return timer.elapsed();
        };
    }
    if (!m_random)
        m_random = [] { return QRandomGenerator::global()->generateDouble(); };
}

int ReconnectBackoff::nextDelayMs()
{
    int step = m_attempt;
    if (m_options.firstAtOnce) {
        if (m_attempt == 0) {
            ++m_attempt;
            return 0;
        }
        --step;
    }
    // With the default options the calls give 0, then 125 to 250, 250 to 500, and from there on
    // 500 to 1000 ms.
    const double raw = m_options.initialMs * std::pow(m_options.factor, step);
    const double ceiling = std::min<double>(raw, m_options.maxMs);
    const double jitter = std::clamp(m_options.jitter, 0.0, 1.0);
    const double r = std::clamp(m_random(), 0.0, 1.0);
    const double delay = ceiling * (1.0 - jitter) + ceiling * jitter * r;
    // The counter stops once the cap is reached, so pow() cannot grow without bound.
    if (raw < m_options.maxMs)
        ++m_attempt;
    return int(std::lround(delay));
}

void ReconnectBackoff::connectionEstablished()
{
    m_connectedAt = m_clock();
}

void ReconnectBackoff::connectionLost()
{
    // -1 means no connection was established, so a failed attempt keeps its place in the schedule.
    if (m_connectedAt >= 0 && m_clock() - m_connectedAt >= m_options.stableAfterMs)
        m_attempt = 0;
    m_connectedAt = -1;
}
