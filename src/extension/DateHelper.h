#pragma once

#include "extension/DateEnvironment.h"
#include "extension/DateFormatType.h"
#include "extension/DateFormatter.h"
#include "extension/DateStyleType.h"
#include "extension/TimeZoneType.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// Reading and writing dates in named formats and styles. Dates are moments (QDateTime); nothing changes the
// date it is given.
namespace DateHelper {

std::optional<QDateTime> fromText(const QString &text, const DateFormatType &format,
                                  const TimeZoneType &zone = TimeZoneType::local,
                                  const QLocale &locale = DateEnvironment::locale(), bool isLenient = true);
// The first date written in free text ("2024-03-04", "2024/03/04 14:05", "4 Mar 2024"), read in the device's zone.
std::optional<QDateTime> detectFromText(const QString &text);

std::optional<QString> textForFormat(const QDateTime &date, const DateFormatType &format,
                                     const TimeZoneType &zone = TimeZoneType::local,
                                     const QLocale &locale = DateEnvironment::locale());
QString textForStyles(const QDateTime &date, DateFormatter::Style dateStyle, DateFormatter::Style timeStyle,
                      bool isRelative, const QTimeZone &zone, const QLocale &locale);
std::optional<QString> textForStyle(const QDateTime &date, DateStyleType style);

// "1st", "2nd", "23rd" in English; the number and a point in other languages.
QString ordinalText(int number, const QLocale &locale);

} // namespace DateHelper
