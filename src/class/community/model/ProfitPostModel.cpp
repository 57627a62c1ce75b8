/*
 * Turns the text fields of a closed trade into display lines. The list and the ticker format the
 * profit differently, but both pass it through signedText() for the plus.
 */
#include "ProfitPostModel.h"

#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"
#include "platform/Localization.h"

namespace {

QString signedText(const QString &amount)
{
    // A minus anywhere counts as the sign: "-$3.00" stays, while "$0.00" has none and becomes
    // "+$0.00".
    return amount.contains(u'-') ? amount : u'+' + amount;
}

} // namespace

QString ProfitPostModel::dealText() const
{
    const QString direction =
        localized(openDirection == QLatin1String("BUY") ? QStringLiteral("Deal_Buy") : QStringLiteral("Deal_Sell"));
    return QStringList{direction, symbol, volume, localized(QStringLiteral("Transcation_Message_Lots"))}.join(u' ');
}

QString ProfitPostModel::priceText() const
{
    return localized(QStringLiteral("Position_OpenPrice")) + QStringLiteral(": ") + openPrice + QStringLiteral("  ") +
           localized(QStringLiteral("Position_ClosePrice")) + QStringLiteral(": ") + closePrice;
}

QString ProfitPostModel::listProfitText() const
{
    if (profit.trimmed().isEmpty())
        return QStringLiteral("--");
    // If the formatter gives back "--", signedText() finds a minus in it and adds no plus.
    return signedText(formatAmountAsCurrency(profit, QStringLiteral("--"), QStringLiteral("$")));
}

QString ProfitPostModel::tickerProfitText() const
{
    // "+$" alone says a gain that is not there.
    if (profit.trimmed().isEmpty())
        return QStringLiteral("--");
    return signedText(prefixedAmount(profit, QStringLiteral("$")));
}

bool ProfitPostModel::isGain() const
{
    bool ok = false;
    // Text that is no number leaves ok false and is no gain.
    const double value = profit.toDouble(&ok);
    return ok && value > 0;
}

double ProfitPostModel::closeSeconds() const
{
    // The field holds milliseconds: "1500" gives 1.5.
    return closeTime.toDouble() / 1000;
}
