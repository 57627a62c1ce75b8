#pragma once

#include "class/invite/model/InviteModels.h"

#include <QString>
#include <QTimeZone>

// The texts and small decisions of the invitation screens, kept apart from the views so they can be checked
// without a screen. Amounts go through formatAmountAsCurrency with "--" and "$".
namespace InviteTexts {

// "$1,234.50", "--" for an empty amount.
QString amount(const QString &decimalText);
// True when the text reads as a decimal number above zero (a claim or an offer is open).
bool isPositive(const QString &decimalText);

// A broadcast entry: nickname, masked phone, one space, "+" and the amount; the amount part is highlighted.
struct Highlighted
{
    QString text;
    QString highlight; // its first occurrence in text is drawn apart; empty: none
};
Highlighted broadcastText(const InviteRewardFlowModel &flow);

// A friend row of the friends-cash list.
QString rankText(int index);                                    // "01", "10", "100"
QString friendName(const InviterDataMonthModel &friendRow);     // nickname, then "(masked name)" when there is a name
QString friendPhone(const QString &mobile);                     // "(masked phone)", also "()" for none
QString friendAmount(const InviterDataMonthModel &friendRow);   // "+$10.00(+$2.50)", "--" without inviterCash
Highlighted friendLots(const InviterDataMonthModel &friendRow); // "12.5 Lot(s)", the volume highlighted
QString friendDays(qint64 registerDays);                        // "3 Day(s)"

// The cash history: the month of a statistics date ("yyyy-MM" in zone), the time of a credit, its claim kind.
QString historyMonth(const QString &statisticsDate, const QTimeZone &zone = QTimeZone::systemTimeZone());
QString flowTime(double createTime, const QTimeZone &zone = QTimeZone::systemTimeZone());
QString receiveWay(const QString &way);
// The height of a month's credit table: 0 folded; unfolded one 38-point row for the captions and one per credit.
double flowTableHeight(const InviteCashHistoryModel &month);

} // namespace InviteTexts
