#pragma once

#include "class/account/model/CapitalModel.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QTimeZone>

#include <optional>

struct PendingModel;
struct PositionModel;

// What the trade screens write for a record: the texts and which way a figure leans. Colours are the screens'
// choice; these rules decide only rise or fall.
namespace TradeDisplay {

// A profit in the lists: rounded to cents (halves away from zero), shortest form, "$" after a leading minus
// ("12.345" -> "$12.35", "-3.10" -> "-$3.1"); empty or unreadable counts as 0.
QString profitText(const QString &profit);
// Only a value above zero rises; zero, negative, empty and unreadable fall.
bool isRise(const QString &value);
// A stop price, or "--" without one.
QString stopText(const QString &price);
// "sl/tp" with "--" for each missing side.
QString stopPairText(const QString &sl, const QString &tp);
// A change or rate with "+" in front unless it already carries a minus.
QString signedText(const QString &text);
// Milliseconds since 1970 as "yyyy-MM-dd HH:mm:ss" in the zone.
QString timeText(double milliseconds, const QTimeZone &zone = QTimeZone::systemTimeZone());

// The account card's five figures, in the order equity, floating profit, margin, free margin, margin level; "--"
// each without capital.
struct CapitalTexts
{
    QString equity, profit, margin, freeMargin, marginLevel;
};
CapitalTexts capitalTexts(const std::optional<CapitalModel> &capital);

// Title key and content of the detail rows of a position and of a pending order.
using Rows = QList<QPair<QString, QString>>;
Rows positionRows(const PositionModel &position, const QTimeZone &zone = QTimeZone::systemTimeZone());
Rows pendingRows(const PendingModel &pending, const QTimeZone &zone = QTimeZone::systemTimeZone());
// "Deal_Buy"/"Deal_Sell" key for a direction: only "BUY" buys.
QString directionKey(const QString &direction);

} // namespace TradeDisplay
