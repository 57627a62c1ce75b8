/*
 * Holds a choice of time zone and turns it into a QTimeZone on request. The local and default
 * zones are asked of DateEnvironment at each resolved() call instead of being stored.
 */
#pragma once

#include "extension/DateEnvironment.h"

#include <QTimeZone>

#include <optional>

// Which time zone a date format uses.
class TimeZoneType
{
public:
    enum Case { custom, local, defaultZone, utc };

    // Implicit, so a bare enumerator can be passed where a TimeZoneType is expected; custom given
    // this way has offset 0.
    TimeZoneType(Case kind)
        : m_kind(kind)
    {} // NOLINT(google-explicit-constructor)
    static TimeZoneType customOffset(int secondsEastOfGmt)
    {
        TimeZoneType type(custom);
        type.m_seconds = secondsEastOfGmt;
        return type;
    }

    Case kind() const { return m_kind; }
    // Matters only for custom; the other kinds leave it at 0.
    int seconds() const { return m_seconds; }

    // The zone, or nothing for a fixed offset outside -14..+14 hours.
    std::optional<QTimeZone> resolved() const
    {
        switch (m_kind) {
        case custom:
            // Both limits are themselves accepted.
            if (m_seconds < QTimeZone::MinUtcOffsetSecs || m_seconds > QTimeZone::MaxUtcOffsetSecs)
                return std::nullopt;
            return QTimeZone(m_seconds);
        case local:
            return DateEnvironment::timeZone();
        case defaultZone:
            return DateEnvironment::defaultTimeZone();
        case utc:
            return QTimeZone(0);
        }
        return std::nullopt;
    }

private:
    Case m_kind;
    int m_seconds = 0;
};
