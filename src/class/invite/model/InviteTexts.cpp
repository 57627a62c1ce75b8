/*
 * Turns the fields of the invitation replies into the strings, and one table height, that the
 * views show. The functions keep no state between calls. Money texts are built on amount(), phone
 * numbers and full names of other users pass through InviteMasks, and dates go to RewardText with
 * the caller's time zone.
 */
#include "InviteTexts.h"

#include "InviteMasks.h"
#include "class/reward/model/RewardText.h"
#include "extension/Decimal.h"
#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"
#include "platform/Localization.h"

namespace InviteTexts {

QString amount(const QString &decimalText)
{
    return formatAmountAsCurrency(decimalText, QStringLiteral("--"), QStringLiteral("$"));
}

bool isPositive(const QString &decimalText)
{
    const std::optional<Decimal> value = Decimal::parse(decimalText);
    // Text that does not parse, or that parses to NaN, is ruled out before the comparison and
    // gives false, as does zero.
    return value && !value->isNaN() && *value > Decimal(0);
}

Highlighted broadcastText(const InviteRewardFlowModel &flow)
{
    const QString money = u'+' + amount(flow.money);
    return {flow.nickname + InviteMasks::maskPhoneNumber(flow.mobile) + u' ' + money, money};
}

QString rankText(int index)
{
    // The index counts from zero and the width of 2 is a minimum: 0 gives "01", 9 gives "10", 99
    // gives "100".
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QString friendName(const InviterDataMonthModel &friendRow)
{
    if (friendRow.name.isEmpty())
        return friendRow.nickname;
    return friendRow.nickname + u'(' + InviteMasks::maskFullName(friendRow.name) + u')';
}

QString friendPhone(const QString &mobile)
{
    return u'(' + InviteMasks::maskPhoneNumber(mobile) + u')';
}

QString friendAmount(const InviterDataMonthModel &friendRow)
{
    if (friendRow.inviterCash.isEmpty())
        return QStringLiteral("--");
    // The extra part is taken out of inviterCash because it is shown on its own: 12.50 with an
    // extra of 2.50 reads "+$10.00(+$2.50)".
    const QString own = decimalCalculate(friendRow.inviterCash, DecimalOperation::subtract, friendRow.extraCash);
    QString text = u'+' + amount(own);
    if (!friendRow.extraCash.isEmpty())
        text += QStringLiteral("(+") + amount(friendRow.extraCash) + u')';
    return text;
}

Highlighted friendLots(const InviterDataMonthModel &friendRow)
{
    const QString volume = friendRow.volume.isEmpty() ? QStringLiteral("0") : friendRow.volume;
    return {volume + u' ' + localized(QStringLiteral("Deal_Lot")), volume};
}

QString friendDays(qint64 registerDays)
{
    return QString::number(registerDays) + u' ' + localized(QStringLiteral("Days"));
}

QString historyMonth(const QString &statisticsDate, const QTimeZone &zone)
{
    return RewardText::dateText(statisticsDate, QStringLiteral("yyyy-MM"), zone);
}

QString flowTime(double createTime, const QTimeZone &zone)
{
    return RewardText::dateText(createTime, QStringLiteral("MM-dd HH:mm"), zone);
}

QString receiveWay(const QString &way)
{
    return localized(way == u"AUTO" ? QStringLiteral("Invite_Auto_Claim") : QStringLiteral("Invite_Manual_Claim"));
}

double flowTableHeight(const InviteCashHistoryModel &month)
{
    if (!month.u_unfold)
        return 0;
    // Three loaded credits give 38 * 4 = 152; unfolded without loaded credits, only the captions'
    // 38 remain.
    return 38.0 * (1 + (month.u_flows ? month.u_flows->size() : 0));
}

} // namespace InviteTexts
