/*
 * Holds the replaceable clock, zones and locale behind one mutex in a single process-wide state.
 * Each getter returns a copy of the replacement if one is set and otherwise asks the system, so a
 * change is seen by the next call. Values already fetched are not updated.
 */
#include "extension/DateEnvironment.h"

#include <QMutex>

namespace {

struct State
{
    QMutex mutex;
    std::function<QDateTime()> now;
    std::optional<QTimeZone> zone;
    std::optional<QTimeZone> defaultZone;
    std::optional<QLocale> locale;
};

// Created on first use, so it is ready even when another static object's constructor asks for it.
State &state()
{
    static State s;
    return s;
}

} // namespace

QDateTime DateEnvironment::now()
{
    // The function is copied under the lock but called after its release. The mutex is not
    // recursive, so a provider that itself asked for timeZone() would otherwise deadlock.
    std::function<QDateTime()> provider;
    {
        QMutexLocker lock(&state().mutex);
        provider = state().now;
    }
    return provider ? provider() : QDateTime::currentDateTimeUtc();
}

QTimeZone DateEnvironment::timeZone()
{
    QMutexLocker lock(&state().mutex);
    return state().zone.value_or(QTimeZone::systemTimeZone());
}

QTimeZone DateEnvironment::defaultTimeZone()
{
    QMutexLocker lock(&state().mutex);
    // The order is the default zone, then the replaced device zone, then the system's.
    if (state().defaultZone)
        return *state().defaultZone;
    return state().zone.value_or(QTimeZone::systemTimeZone());
}

QLocale DateEnvironment::locale()
{
    QMutexLocker lock(&state().mutex);
    return state().locale.value_or(QLocale());
}

void DateEnvironment::setNow(std::function<QDateTime()> now)
{
    QMutexLocker lock(&state().mutex);
    state().now = std::move(now);
}

void DateEnvironment::setTimeZone(std::optional<QTimeZone> zone)
{
    QMutexLocker lock(&state().mutex);
    state().zone = std::move(zone);
}

void DateEnvironment::setDefaultTimeZone(std::optional<QTimeZone> zone)
{
    QMutexLocker lock(&state().mutex);
    state().defaultZone = std::move(zone);
}

void DateEnvironment::setLocale(std::optional<QLocale> locale)
{
    QMutexLocker lock(&state().mutex);
    state().locale = std::move(locale);
}

void DateEnvironment::reset()
{
    QMutexLocker lock(&state().mutex);
    state().now = {};
    state().zone.reset();
    state().defaultZone.reset();
    state().locale.reset();
}
