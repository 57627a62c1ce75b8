/*
 * Builds the ranking's display texts and its list of days. The place stays text in the model:
 * index() parses it at each call, and placeIndex() and rankText() build on that, so medal and
 * number agree.
 */
#include "ProfitRankingModel.h"

#include "extension/DecimalText.h"
#include "platform/Localization.h"

#include <QLocale>

namespace {

// The platform's integer reading: leading blanks, an optional sign and the digits after it; 0 otherwise.
int leadingInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    const qsizetype digits = i;
    // isDigit() also accepts the digits of other scripts, so the bound keeps the reading to ASCII.
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
        ++i;
    if (i == digits)
        return 0;
    bool ok = false;
    // A number too long for 64 bits fails here and reads as 0; one that fits 64 bits but not int
    // is clamped below.
    const qlonglong value = text.mid(start, i - start).toLongLong(&ok);
    if (!ok)
        return 0;
    // The lower bound leaves room for index() to subtract 1 without overflow.
    return int(std::clamp<qlonglong>(value, INT_MIN + 1, INT_MAX));
}

} // namespace

int ProfitRankingListModel::index() const
{
    return leadingInteger(ranking) - 1;
}

int ProfitRankingListModel::placeIndex() const
{
    const int i = index();
    return i >= 0 && i <= 2 ? i : 3;
}

QString ProfitRankingListModel::rankText() const
{
    if (placeIndex() < 3)
        return QString::number(index() + 1);
    return QString::asprintf("%02d", index() + 1);
}

QString ProfitRankingListModel::profitText() const
{
    return prefixedAmount(profit, QStringLiteral("$"));
}

QString ProfitRankingListModel::bonusText() const
{
    return (integral.isEmpty() ? QStringLiteral("0") : integral) + u' ' + localized(QStringLiteral("Integral"));
}

QString ProfitRankingListModel::ownProfitText() const
{
    return localized(QStringLiteral("Genius_Profit_Amount")) + u' ' + (profit.contains(u'-') ? profit : u'+' + profit);
}

namespace ProfitRankingDays {

QList<QDateTime> days(const QDateTime &now)
{
    QList<QDateTime> list;
    // Steps by calendar days, newest first: from 03-02 in a common year the titles run 03-02,
    // 03-01, 02-28, 02-27, 02-26.
    for (int offset = 0; offset < kCount; ++offset)
        list.append(now.addDays(-offset));
    return list;
}

QString title(const QDateTime &day)
{
    return QLocale(QStringLiteral("en_US")).toString(day, QStringLiteral("MM-dd"));
}

} // namespace ProfitRankingDays
