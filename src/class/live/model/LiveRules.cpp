/*
 * Works out texts, sizes and choices for the live list and room from plain values, without keeping
 * any state. The time texts all go through timeText, and the header height builds on gridRows.
 * Status strings are compared exactly, so an unknown status takes the last branch of the function
 * that reads it.
 */
#include "LiveRules.h"

#include "platform/Localization.h"

#include <QDateTime>

namespace LiveRules {

QString fill(const QString &format, const QString &value)
{
    const qsizetype at = format.indexOf(QLatin1String("%@"));
    if (at < 0)
        return format;
    // Splicing around the first placeholder leaves a "%@" inside the value, or later in the
    // format, as it stands.
    return format.left(at) + value + format.mid(at + 2);
}

int gridRows(int broadcasts)
{
    // Truncation toward zero: 0 and 1 broadcasts both take one row.
    return (broadcasts - 1) / 2 + 1;
}

double headerHeight(int broadcasts)
{
    // Four broadcasts take 3 / 2 + 1 = 2 rows, so the height is 364 + 221 + 26 = 611.
    return gridRows(broadcasts) * 182.0 + 221 + 26;
}

QList<BannerEntry> bannerEntries(const QList<LiveListModel> &lives, const QList<LiveBroadcastModel> &broadcasts)
{
    QList<BannerEntry> entries;
    if (!lives.isEmpty()) {
        for (const LiveListModel &live : lives)
            entries.append(live);
    } else if (!broadcasts.isEmpty()) {
        entries.append(broadcasts.first());
    }
    return entries;
}

qint64 bannerId(const BannerEntry &entry)
{
    // One lambda serves both alternatives because both have a qint64 id; a type added to the
    // variant needs the same.
    return std::visit([](const auto &model) { return model.id; }, entry);
}

QString timeText(const QString &liveTime, const QString &format, const QTimeZone &zone)
{
    bool ok = false;
    qint64 ms = liveTime.toLongLong(&ok);
    // Text that is no plain integer, such as "1.7e12", gets a second try as a floating-point
    // number before 0 is used.
    if (!ok)
        ms = qint64(liveTime.toDouble(&ok));
    if (!ok)
        ms = 0;
    return QDateTime::fromMSecsSinceEpoch(ms, zone).toString(format);
}

QString cellTimeText(const QString &liveTime, bool isPlayback, const QTimeZone &zone)
{
    const QString time = timeText(liveTime, QStringLiteral("MM.dd HH:mm"), zone);
    return isPlayback ? time : time + u' ' + localized(QStringLiteral("LaunchGuide_Start"));
}

SecondPage secondPage(const QString &status)
{
    return status == QLatin1String("LIVING") ? SecondPage::markets : SecondPage::playback;
}

bool refreshesDetail(LiveType type)
{
    // Goes by the type the room was opened with, not by the status in its detail.
    return type == LiveType::live;
}

bool showsSubscribe(LiveType type)
{
    return type == LiveType::broadcast;
}

QString shareText(const QString &displayName, const QString &status, const QString &link)
{
    const QString sentence =
        fill(localized(status == QLatin1String("LIVING") ? QStringLiteral("Living_Share_Live_Text")
                                                         : QStringLiteral("Living_Share_Playback_Text")),
             link);
    return displayName + u' ' + localized(QStringLiteral("Living_Live_Stream")) + u' ' + sentence;
}

QString infoTimeTag(const QString &status, const QString &liveTime, const QTimeZone &zone)
{
    if (status == QLatin1String("END"))
        return localized(QStringLiteral("Living_Playback"));
    if (status == QLatin1String("LIVING"))
        return {};
    // Reached by "NOTICE" and also by an empty or unknown status.
    return localized(QStringLiteral("Living_Begin_Time")) + u' ' +
           timeText(liveTime, QStringLiteral("MM-dd HH:mm"), zone);
}

double infoHeight(double screenWidth, double descriptionHeight)
{
    // A width of 400 gives 220 + 63 = 283; a description 30 high adds 30 + 9, making 322.
    const double base = screenWidth * 0.55 + 12 + 20 + 5 + 18 + 8;
    return descriptionHeight > 0 ? base + descriptionHeight + 1 + 8 : base;
}

qint64 recordNumber(const QString &recordId)
{
    bool ok = false;
    const qint64 value = recordId.toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace LiveRules
