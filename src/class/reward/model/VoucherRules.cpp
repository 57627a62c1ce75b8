/*
 * Holds voucher decisions that need no widgets: spreading a quotation over the categories,
 * composing the popup's texts and counting retries. Only the retry counter keeps state between
 * calls.
 */
#include "VoucherRules.h"

#include "RewardText.h"
#include "extension/TradeComputations.h"
#include "platform/Localization.h"

namespace VoucherRules {

std::optional<Row> applyQuotation(QList<VoucherSymbolModel> &categories, const QString &symbolCode, const QString &ask,
                                  const QString &bid)
{
    std::optional<Row> last;
    for (int section = 0; section < categories.size(); ++section) {
        QList<QuotationSymbolModel> &symbols = categories[section].voucherSymbolList;
        for (int row = 0; row < symbols.size(); ++row) {
            if (symbols[row].symbolCode != symbolCode)
                continue;
            symbols[row].updateQuote(ask, bid);
            last = Row{section, row};
            // Leaves only the inner loop, so later categories are still searched. A symbol in
            // sections 0 and 2 is updated in both, and the section 2 row is returned.
            break;
        }
    }
    return last;
}

QStringList popupParts(const VouchersModel &voucher, const QTimeZone &zone)
{
    const QString date = RewardText::dateText(voucher.expireTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"), zone);
    return {localized(QStringLiteral("Vouchers_New_User")), formatAmountAsCurrency(voucher.rewardMoney),
            localized(QStringLiteral("Trading_Experience_Coupon")).toUpper(),
            localized(QStringLiteral("Vouchers_Expired_Date")).replace(QStringLiteral("%@"), date)};
}

// Starting from 0, three failures in a row answer true, true, false, and the third sets the count
// back to 0.
bool IndexVoucherRetry::failed()
{
    if (m_attempts >= kMaxRetries) {
        m_attempts = 0;
        return false;
    }
    ++m_attempts;
    return true;
}

} // namespace VoucherRules
