/*
 * Formats server times as text; the text overload parses its input and passes the number on.
 */
#include "RewardText.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace RewardText {

QString dateText(double milliseconds, const QString &pattern, const QTimeZone &zone)
{
    // NaN and infinity become 0 because converting them to an integer is undefined. 1999 ms is cut
    // to second 1.
    const double seconds = std::isfinite(milliseconds) ? std::trunc(milliseconds / 1000) : 0;
    const QDateTime at = QDateTime::fromSecsSinceEpoch(qint64(seconds), zone);
    return QLocale(QStringLiteral("en_US")).toString(at, pattern);
}

QString dateText(const QString &milliseconds, const QString &pattern, const QTimeZone &zone)
{
    bool ok = false;
    const double value = milliseconds.trimmed().toDouble(&ok);
    return dateText(ok ? value : 0, pattern, zone);
}

} // namespace RewardText
