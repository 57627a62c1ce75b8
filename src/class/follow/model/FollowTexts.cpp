/*
 * Turns server figures into display texts. Dates and signs both read their number through
 * leadingNumber, while the two money functions differ only in how they format the amount before
 * adding the sign.
 */
#include "FollowTexts.h"

#include "extension/Decimal.h"
#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"
#include "network/JsonModel.h"
#include "platform/Localization.h"

#include <QDateTime>
#include <QLocale>

namespace FollowTexts {

QString dateText(const QString &milliseconds, const QString &pattern)
{
    // "abc" gives 0 and so the first moment of 1970; the text is empty only when the number cannot
    // be turned into an integer.
    const auto ms = JsonModel::integer(leadingNumber(milliseconds), JsonModel::Fraction::truncate);
    if (!ms)
        return {};
    const auto moment = QDateTime::fromMSecsSinceEpoch(*ms);
    return QLocale(QStringLiteral("en_US")).toString(moment.toLocalTime(), pattern);
}

double leadingNumber(const QString &text)
{
    const Decimal number = Decimal::leadingNumber(text.trimmed());
    return number.isNaN() ? 0 : number.toDouble();
}

int sign(const QString &text)
{
    const double number = leadingNumber(text);
    return number > 0 ? 1 : (number < 0 ? -1 : 0);
}

QString signedMoney(const QString &amount)
{
    if (amount.isEmpty())
        return QStringLiteral("--");
    const QString money = formatAmountAsCurrency(amount, QStringLiteral("--"), QStringLiteral("$"));
    // A minus anywhere in the text blocks the plus, which also keeps a "--" placeholder from
    // becoming "+--". Zero has no minus and so gets the plus.
    return money.contains(u'-') ? money : u'+' + money;
}

QString signedRawMoney(const QString &amount)
{
    if (amount.isEmpty())
        return QStringLiteral("--");
    const QString money = prefixedAmount(amount, QStringLiteral("$"));
    return money.contains(u'-') ? money : u'+' + money;
}

QString arg(const QString &key, const QString &value)
{
    QString text = localized(key);
    // Replaces every "%@" in the text with the same value, so it suits texts with one value only.
    text.replace(QStringLiteral("%@"), value);
    return text;
}

} // namespace FollowTexts
