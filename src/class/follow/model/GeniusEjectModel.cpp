/*
 * Builds the texts that announce a ranking. They all start from period(), which settles whether
 * the week or the month is meant, so name, rank and dates always belong to the same period.
 */
#include "GeniusEjectModel.h"

#include "FollowTexts.h"
#include "platform/Localization.h"

GeniusEjectModel::Period GeniusEjectModel::period() const
{
    // The week wins whenever it has a rank: week 3 and month 1 gives the week. The month is the
    // fallback even when its own rank is below 1.
    if (weekRanking >= 1)
        return {QStringLiteral("Genius_Become_Week"), weekRanking, weekStartTime, weekEndTime};
    return {QStringLiteral("Genius_Become_Month"), monthRanking, monthStartTime, monthEndTime};
}

QString GeniusEjectModel::periodDates() const
{
    const Period p = period();
    return FollowTexts::dateText(p.startTime, QStringLiteral("MM/dd")) + u'-' +
           FollowTexts::dateText(p.endTime, QStringLiteral("MM/dd"));
}

QString GeniusEjectModel::periodText() const
{
    return localized(period().nameKey) + u'\n' + periodDates();
}

QString GeniusEjectModel::tipText() const
{
    const Period p = period();
    QString text = localized(QStringLiteral("Genius_Become_Tips"));
    // The four places in order; a value that itself holds "%@" cannot shift the later ones.
    const QStringList values{localized(p.nameKey), QString::number(p.rank), periodDates(), volume};
    QString out;
    qsizetype from = 0;
    for (const QString &value : values) {
        // The search resumes behind the last place in the original text, never in the output. In
        // "a%@b%@" the first place is at 1, so the next search starts at 3 and finds 4. With fewer
        // places than values, the remaining values are dropped.
        const qsizetype at = text.indexOf(QStringLiteral("%@"), from);
        if (at < 0)
            break;
        out += text.mid(from, at - from) + value;
        from = at + 2;
    }
    return out + text.mid(from);
}
