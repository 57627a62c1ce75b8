#pragma once

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <functional>
#include <optional>

// What the date code takes from the device: the current moment, the device's time zone, the app's default time
// zone and the user's locale. Each can be replaced (tests, or a user setting); the calendar is Gregorian with
// Sunday as weekday 1.
class DateEnvironment
{
public:
    static QDateTime now();
    // The device's time zone: calendar fields of every date operation are read in it.
    static QTimeZone timeZone();
    // The app's default time zone; the device's unless set.
    static QTimeZone defaultTimeZone();
    static QLocale locale();

    // An empty function (or nothing) restores the system's own value.
    static void setNow(std::function<QDateTime()> now);
    static void setTimeZone(std::optional<QTimeZone> zone);
    static void setDefaultTimeZone(std::optional<QTimeZone> zone);
    static void setLocale(std::optional<QLocale> locale);
    static void reset();
};
