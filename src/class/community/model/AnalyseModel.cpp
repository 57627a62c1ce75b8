/*
 * Derives the row after a like and its time text, both without changing the model, so the caller
 * has to store what liked() returns.
 */
#include "AnalyseModel.h"

#include "extension/DateEnvironment.h"

#include <QDateTime>
#include <QLocale>

AnalyseModel AnalyseModel::liked(bool like) const
{
    AnalyseModel row = *this;
    row.supportFlag = like;
    row.support = like ? support + 1 : std::max<qint64>(support - 1, 0);
    return row;
}

QString AnalyseModel::timeText() const
{
    bool ok = false;
    // The text counts milliseconds since 1970 in UTC: "60000" is 00:01 there.
    double milliseconds = createTime.toDouble(&ok);
    if (!ok)
        milliseconds = 0;
    const QDateTime moment =
        QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC).toTimeZone(DateEnvironment::timeZone());
    return QLocale(QStringLiteral("en_US")).toString(moment, QStringLiteral("MM/dd HH:mm"));
}
