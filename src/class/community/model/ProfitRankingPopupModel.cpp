/*
 * Builds the popup's texts from the record and the localized formats, and finds where its figures
 * stand so that the popup can enlarge them.
 */
#include "ProfitRankingPopupModel.h"

#include "extension/DecimalText.h"
#include "platform/Localization.h"

namespace {

QString filled(const char *key, const QString &value)
{
    QString format = localized(QLatin1String(key));
    // Replaces each "%@" in the format; a format without one comes back unchanged.
    return format.replace(QStringLiteral("%@"), value);
}

} // namespace

QString ProfitRankingPopupModel::shownKey(const QString &userId) const
{
    // The user is part of the key, so two accounts on one device are marked separately for the
    // same day.
    return QStringLiteral("PROFIT-RANKING-") + (userId.isEmpty() ? QStringLiteral("UNLOGIN") : userId) + u'-' + date;
}

ProfitRankingPopupModel::Content ProfitRankingPopupModel::content() const
{
    Content c;
    c.lines = {filled("Ranking_Profit_Popup_Content1", prefixedAmount(profit, QStringLiteral("$"))),
               localized(QStringLiteral("Ranking_Profit_Popup_Content2")),
               filled("Ranking_Profit_Popup_Content3", ranking), filled("Ranking_Profit_Popup_Content4", integral)};
    // indexOf() finds an empty text at 0, so without this check a missing place would count as
    // found.
    if (!ranking.isEmpty())
        c.rankingAt = c.lines.at(2).indexOf(ranking);
    if (!integral.isEmpty())
        c.integralAt = c.lines.at(3).indexOf(integral);
    return c;
}

QStringList ProfitRankingPopupModel::titleLines() const
{
    return {localized(QStringLiteral("Ranking_Profit_Popup_Title")),
            localized(QStringLiteral("Ranking_Profit_Popup_SubTitle")) + u'(' + date + u')'};
}
