/*
 * Formats one withdrawal order for display: three pairs for the records list and a longer set of
 * maps for the audit page. Both read the stored server texts and change nothing; bankText supplies
 * the bank row of the audit page.
 */
#include "WithdrawalRecordsModel.h"

#include "extension/Decimal.h"
#include "extension/TradeComputations.h"
#include "platform/Localization.h"

#include <QDateTime>

QString WithdrawalRecordsModel::bankText() const
{
    // A number of four characters or fewer is used whole. For example, "12345678" at a bank named
    // "ABC" gives "ABC(5678)", and "5678" with no name.
    const QString tail = cardNo.size() <= 4 ? cardNo : cardNo.right(4);
    if (bankName.isEmpty())
        return tail;
    return bankName + QLatin1Char('(') + tail + QLatin1Char(')');
}

QList<QPair<QString, QString>> WithdrawalRecordsModel::recordRows(const QTimeZone &zone) const
{
    // Drops the milliseconds before the conversion: 1700000000999 becomes 1700000000000. The zone
    // decides the clock time shown.
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(qint64(createTime / 1000) * 1000, zone);
    return {
        {localized(QStringLiteral("WithDraw_Amount")), formatAmountAsCurrency(withdrawMoney)},
        {localized(QStringLiteral("Home_Genius_Filter_Time")), time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        {localized(QStringLiteral("Record_OrderNo")), withdrawNo},
    };
}

QList<QMap<QString, QString>> WithdrawalRecordsModel::auditRows() const
{
    // The second map key is "content" here, which AuditInfoFooterView reads; a different key would
    // leave its values blank.
    const auto row = [](const QString &key, const QString &content) {
        return QMap<QString, QString>{{QStringLiteral("title"), localized(key)}, {QStringLiteral("content"), content}};
    };
    QList<QMap<QString, QString>> rows;
    rows.append(row(QStringLiteral("Remit_OrderNo"), withdrawNo));
    rows.append(row(QStringLiteral("WithDraw_BankName"), bankText()));
    const auto fee = Decimal::parse(handingFee);
    // A fee that is zero, negative or not a number gets no row, so the number of rows is four or
    // five.
    if (fee && *fee > Decimal(0))
        rows.append(row(QStringLiteral("Remit_Fee"), handingFee + QStringLiteral("USD")));
    // The rate pairs the dollars asked for with their value in the receiving currency, both before the fee.
    rows.append(row(QStringLiteral("Remit_Rate"),
                    withdrawMoney + QStringLiteral("USD=") + exchangeRateMoney + receiveCurrency));
    // What arrives after the fee, as the confirm popup showed it.
    rows.append(row(QStringLiteral("WithDraw_ActureReceived"), receiveMoney + receiveCurrency));
    return rows;
}
