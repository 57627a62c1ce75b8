#pragma once

#include "extension/DateFormatType.h"
#include "extension/DateFormatter.h"
#include "extension/TimeZoneType.h"

#include <QHash>
#include <QLocale>
#include <QReadWriteLock>
#include <QTimeZone>

#include <optional>

// Configured date formatters, made once per configuration and handed out as copies. Any thread may use it:
// lookups share a read lock, stores take the write lock.
class ConcurrentFormatterCache
{
public:
    static ConcurrentFormatterCache &shared();

    // The formatter of an ISO case; nothing for another case. A zone type that gives no zone leaves GMT.
    std::optional<DateFormatter> isoFormatter(const DateFormatType &type, const TimeZoneType &zone,
                                              const QLocale &locale);
    DateFormatter dateFormatter(const QString &pattern, const QTimeZone &zone, const QLocale &locale, bool lenient);
    DateFormatter styleFormatter(DateFormatter::Style dateStyle, DateFormatter::Style timeStyle, bool relative,
                                 const QTimeZone &zone, const QLocale &locale, bool lenient);

    qsizetype isoFormatterCount() const;
    qsizetype dateFormatterCount() const;

    // Every part of a configuration, compared field by field.
    struct Key
    {
        int kind = 0; // 0 pattern, 1 style, 2 ISO
        QString pattern;
        bool hasZone = false;
        QByteArray zoneId;
        QString locale;
        int dateStyle = 0;
        int timeStyle = 0;
        bool relative = false;
        bool lenient = true;

        bool operator==(const Key &other) const = default;
    };

private:
    ConcurrentFormatterCache() = default;
    std::optional<DateFormatter> lookup(QHash<Key, DateFormatter> &map, QReadWriteLock &lock, const Key &key) const;
    void store(QHash<Key, DateFormatter> &map, QReadWriteLock &lock, const Key &key, const DateFormatter &formatter);

    mutable QReadWriteLock m_isoLock;
    mutable QReadWriteLock m_dateLock;
    QHash<Key, DateFormatter> m_isoFormatters;
    QHash<Key, DateFormatter> m_dateFormatters;
};

size_t qHash(const ConcurrentFormatterCache::Key &key, size_t seed = 0);
