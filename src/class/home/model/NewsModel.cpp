/*
 * Formats a news item's publication time for display and flips the like on the local copy.
 */
#include "NewsModel.h"

#include <QDateTime>
#include <QLocale>

QString NewsModel::timeText(double milliseconds, const QTimeZone &zone)
{
    // A time that gives no integer ends as an empty text.
    const auto ms = JsonModel::integer(milliseconds, JsonModel::Fraction::truncate);
    if (!ms)
        return {};
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(*ms, zone);
    return QLocale(QStringLiteral("en_US")).toString(at, QStringLiteral("MM/dd HH:mm"));
}

void NewsModel::toggleSupport()
{
    supportFlag = !supportFlag;
    support = supportFlag ? support + 1 : std::max<qint64>(0, support - 1);
}
