/*
 * Maps a bar period to its code, length and label format, and computes where bars start. Periods
 * other than the month have a fixed length, so their grid is plain integer arithmetic on
 * milliseconds. Month bars go through UTC calendar dates instead, because months differ in length.
 */
#include "CommonKLineType.h"

#include <QDateTime>
#include <QTimeZone>

namespace CommonKLineTypes {

QString code(CommonKLineType type)
{
    return periodCode(type);
}

qint64 barLengthMs(CommonKLineType type)
{
    switch (type) {
    case CommonKLineType::t:
    case CommonKLineType::m1:
        return 60000;
    case CommonKLineType::m5:
        return 300000;
    case CommonKLineType::m15:
        return 900000;
    case CommonKLineType::m30:
        return 1800000;
    case CommonKLineType::h1:
        return 3600000;
    case CommonKLineType::h4:
        return 14400000;
    case CommonKLineType::d1:
        return 86400000;
    case CommonKLineType::w1:
        return 604800000;
    case CommonKLineType::mo1:
        return 2592000000;
    }
    return 60000;
}

QString dateFormat(CommonKLineType type)
{
    switch (type) {
    case CommonKLineType::d1:
        return QStringLiteral("MM-dd");
    case CommonKLineType::w1:
    case CommonKLineType::mo1:
        return QStringLiteral("yyyy-MM");
    default:
        return QStringLiteral("HH:mm");
    }
}

namespace {
// Where the target month lacks the day, its last day is taken: January 31 plus one month is
// February 28 or 29.
qint64 addMonths(qint64 ms, int months)
{
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).addMonths(months).toMSecsSinceEpoch();
}

qint64 floorDiv(qint64 a, qint64 b)
{
    // Integer division truncates toward zero, so a time before the anchor needs a step down: -1 /
    // 60000 gives 0, but the period holding it is number -1.
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
} // namespace

qint64 nextBarStart(qint64 barStartMs, CommonKLineType type)
{
    if (type == CommonKLineType::mo1)
        return addMonths(barStartMs, 1);
    return barStartMs + barLengthMs(type);
}

qint64 periodStart(qint64 timeMs, qint64 anchorMs, CommonKLineType type)
{
    if (type != CommonKLineType::mo1) {
        const qint64 length = barLengthMs(type);
        // With one-minute bars, anchor 1000000 and time 1130000, 130000 / 60000 floors to 2 and
        // the period starts at 1120000.
        return anchorMs + floorDiv(timeMs - anchorMs, length) * length;
    }
    const QDateTime anchor = QDateTime::fromMSecsSinceEpoch(anchorMs, QTimeZone::utc());
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(timeMs, QTimeZone::utc());
    // A first guess that ignores the day: January 15 to March 10 gives 2, but March 15 is too
    // late, so 1 remains and the period starts on February 15.
    int months = (time.date().year() - anchor.date().year()) * 12 + time.date().month() - anchor.date().month();
    // Step back when the anchor's day and time of month lie after the tick's.
    while (addMonths(anchorMs, months) > timeMs)
        --months;
    while (addMonths(anchorMs, months + 1) <= timeMs)
        ++months;
    // Counted from the anchor and not from month to month, so a day shortened in February does not
    // stick: anchor January 31 with 2 months gives March 31.
    return addMonths(anchorMs, months);
}

} // namespace CommonKLineTypes
