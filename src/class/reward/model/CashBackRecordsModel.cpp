/*
 * Turns cashback records into rows of finished text and tones, so a view needs no parsing or
 * formatting of its own. Credits become history rows whose wording depends on expiry; exchanges
 * become shorter rows with a date, an amount and the untouched status. Times are rendered in the
 * zone the caller passes.
 */
#include "CashBackRecordsModel.h"

#include "RewardText.h"
#include "extension/Decimal.h"
#include "extension/TradeComputations.h"
#include "platform/Localization.h"

namespace CashBackRules {

HistoryRow historyRow(const CashBackRecordsModel &record, const QTimeZone &zone)
{
    HistoryRow row;
    row.source = record.type;
    row.amount = formatAmountAsCurrency(record.money);
    const std::optional<Decimal> money = Decimal::parse(record.money);
    // An amount that does not parse gets the fall tone, just as zero and negative amounts do.
    row.amountTone = money && *money > Decimal(0) ? Tone::rise : Tone::fall;
    row.expire = localized(QStringLiteral("Bonus_Expire_Date")) + u' ' +
                 RewardText::dateText(record.expireTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"), zone);
    // The comparison is exact, so any other status, an empty one included, takes the available
    // branch.
    if (record.status == u"TIMEOUT") {
        row.desc = localized(QStringLiteral("Bonus_Expired"))
                       .replace(QStringLiteral("%@"), formatAmountAsCurrency(record.surplus));
        row.descTone = Tone::disabled;
    } else {
        row.desc = localized(QStringLiteral("Coupons_Available")) + QStringLiteral(": $") + record.surplus;
        row.descTone = Tone::text;
    }
    return row;
}

ExchangeRow exchangeRow(const CashBackWithdrawRecordsModel &record, const QTimeZone &zone)
{
    return {RewardText::dateText(record.createTime, QStringLiteral("yyyy-MM-dd"), zone),
            formatAmountAsCurrency(record.money), record.status};
}

} // namespace CashBackRules
