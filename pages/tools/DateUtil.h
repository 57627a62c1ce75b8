#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace lumen {

// Date and time texts in the phone's local time zone; times arrive as milliseconds since 1970.
namespace DateUtil {

// Pattern pieces: yyyy, MM, dd, HH, mm, ss; any other character stands for itself.
QString formatDateStr(const std::optional<qint64> &ms, const QString &pattern);
QString formatYMDHMS(const std::optional<qint64> &ms);
QString formatYMD(const std::optional<qint64> &ms);
QString formatMD(const std::optional<qint64> &ms);
QString formatYearMonth(const QDateTime &date);
// translate(key, value) gives the translated text with the value filled in.
QString getCommentTime(qint64 ms, qint64 nowMs,
                       const std::function<QString(const QString &, const QString &)> &translate);
QString durationToStr(std::chrono::microseconds duration);
QString getTradeCycle(qint64 seconds);
QString milliseconds2DateNoTime(qint64 ms);

} // namespace DateUtil
} // namespace lumen
