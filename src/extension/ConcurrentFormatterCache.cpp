/*
 * Keeps finished formatters in two maps, one for ISO formats and one shared by patterns and
 * styles, each with its own lock. A request builds a key from its whole configuration, looks it up
 * under the read lock, and on a miss builds the formatter with no lock held and stores it under
 * the write lock. Entries are not evicted, so the maps grow with the number of distinct
 * configurations.
 */
#include "extension/ConcurrentFormatterCache.h"

#include <QHashFunctions>

// Covers the same fields as the defaulted comparison. A field added to Key is compared
// automatically but has to be added here by hand, or keys that differ only in it will collide.
size_t qHash(const ConcurrentFormatterCache::Key &key, size_t seed)
{
    return qHashMulti(seed, key.kind, key.pattern, key.hasZone, key.zoneId, key.locale, key.dateStyle, key.timeStyle,
                      key.relative, key.lenient);
}

ConcurrentFormatterCache &ConcurrentFormatterCache::shared()
{
    static ConcurrentFormatterCache cache;
    return cache;
}

// The value is copied out before the lock is released, because an insert by another thread may
// rehash the map and invalidate the iterator.
std::optional<DateFormatter> ConcurrentFormatterCache::lookup(QHash<Key, DateFormatter> &map, QReadWriteLock &lock,
                                                              const Key &key) const
{
    QReadLocker locker(&lock);
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        return std::nullopt;
    return *it;
}

// Two threads can miss on the same key and both arrive here; the second insert replaces the first
// with a formatter of the same configuration.
void ConcurrentFormatterCache::store(QHash<Key, DateFormatter> &map, QReadWriteLock &lock, const Key &key,
                                     const DateFormatter &formatter)
{
    QWriteLocker locker(&lock);
    map.insert(key, formatter);
}

std::optional<DateFormatter> ConcurrentFormatterCache::isoFormatter(const DateFormatType &type,
                                                                    const TimeZoneType &zone, const QLocale &locale)
{
    if (!type.isIso())
        return std::nullopt;
    const std::optional<QTimeZone> resolved = zone.resolved();
    Key key;
    key.kind = 2;
    // The format text serves only to tell the ISO cases apart, as all five texts differ. The
    // pattern used for formatting is chosen below and ends in XXX where this one ends in Z.
    key.pattern = type.formatText();
    key.hasZone = resolved.has_value();
    key.zoneId = resolved ? resolved->id() : QByteArray();
    key.locale = locale.name();
    key.lenient = false;
    if (auto hit = lookup(m_isoFormatters, m_isoLock, key))
        return hit;
    // ISO texts are fixed: English digits, "Z" for GMT, strict reading.
    QString pattern;
    switch (type.kind()) {
    case DateFormatType::isoYear:
        pattern = QStringLiteral("yyyy");
        break;
    case DateFormatType::isoYearMonth:
        pattern = QStringLiteral("yyyy-MM");
        break;
    case DateFormatType::isoDate:
        pattern = QStringLiteral("yyyy-MM-dd");
        break;
    case DateFormatType::isoDateTime:
        pattern = QStringLiteral("yyyy-MM-dd'T'HH:mm:ssXXX");
        break;
    // The isIso() check has already turned other kinds away, so only isoDateTimeFull arrives here.
    default:
        pattern = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.SSSXXX");
        break;
    }
    const DateFormatter formatter =
        DateFormatter::withPattern(pattern, resolved.value_or(QTimeZone(0)), QLocale::c(), false);
    store(m_isoFormatters, m_isoLock, key, formatter);
    return formatter;
}

DateFormatter ConcurrentFormatterCache::dateFormatter(const QString &pattern, const QTimeZone &zone,
                                                      const QLocale &locale, bool lenient)
{
    Key key;
    key.pattern = pattern;
    key.hasZone = true;
    key.zoneId = zone.id();
    key.locale = locale.name();
    key.lenient = lenient;
    if (auto hit = lookup(m_dateFormatters, m_dateLock, key))
        return *hit;
    const DateFormatter formatter = DateFormatter::withPattern(pattern, zone, locale, lenient);
    store(m_dateFormatters, m_dateLock, key, formatter);
    return formatter;
}

DateFormatter ConcurrentFormatterCache::styleFormatter(DateFormatter::Style dateStyle, DateFormatter::Style timeStyle,
                                                       bool relative, const QTimeZone &zone, const QLocale &locale,
                                                       bool lenient)
{
    Key key;
    // Styles share a map with patterns. Without this mark, a style key, whose pattern is empty,
    // could equal the key of an empty pattern.
    key.kind = 1;
    key.hasZone = true;
    key.zoneId = zone.id();
    key.locale = locale.name();
    key.dateStyle = int(dateStyle);
    key.timeStyle = int(timeStyle);
    key.relative = relative;
    key.lenient = lenient;
    if (auto hit = lookup(m_dateFormatters, m_dateLock, key))
        return *hit;
    const DateFormatter formatter = DateFormatter::withStyles(dateStyle, timeStyle, relative, zone, locale, lenient);
    store(m_dateFormatters, m_dateLock, key, formatter);
    return formatter;
}

// The read lock is needed even for a size, as another thread may be inserting.
qsizetype ConcurrentFormatterCache::isoFormatterCount() const
{
    QReadLocker locker(&m_isoLock);
    return m_isoFormatters.size();
}

qsizetype ConcurrentFormatterCache::dateFormatterCount() const
{
    QReadLocker locker(&m_dateLock);
    return m_dateFormatters.size();
}
