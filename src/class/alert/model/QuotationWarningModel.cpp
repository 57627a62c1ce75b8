/*
 * Turns the code texts of a stored alert into enum cases, and those into localised wording. Each
 * lookup has a fallback case, so an unexpected text still gives a usable row.
 */
#include "QuotationWarningModel.h"

#include "platform/Localization.h"

namespace QuotationWarningCodes {
// Compares the whole text, case included. The model's default ONLY_ONCE matches neither test and
// reaches once through the fallback.
QuotationWarningRemindType remindType(const QString &code)
{
    if (code == QLatin1String("DAY_ONCE"))
        return QuotationWarningRemindType::perday;
    if (code == QLatin1String("EVERY_ONCE"))
        return QuotationWarningRemindType::everytime;
    return QuotationWarningRemindType::once;
}

QuotationWarningCompareType compareType(const QString &code)
{
    return code == QLatin1String("LE") ? QuotationWarningCompareType::le : QuotationWarningCompareType::ge;
}

QuotationWarningDirectionType directionType(const QString &code)
{
    return code == QLatin1String("BUY") ? QuotationWarningDirectionType::buy : QuotationWarningDirectionType::sell;
}
} // namespace QuotationWarningCodes

QString title(QuotationWarningRemindType type)
{
    switch (type) {
    case QuotationWarningRemindType::perday:
        return localized(QStringLiteral("Deal_Warning_Frequency_Per_Day"));
    case QuotationWarningRemindType::everytime:
        return localized(QStringLiteral("Deal_Warning_Frequency_Every_Time"));
    case QuotationWarningRemindType::once:
        // Leaves the switch for the shared return below, so a value outside the listed cases gets
        // the same text.
        break;
    }
    return localized(QStringLiteral("Deal_Warning_Frequency_Once"));
}

QString QuotationWarningModel::conditionText() const
{
    const bool ask = QuotationWarningCodes::directionType(direction) == QuotationWarningDirectionType::buy;
    const bool drop = QuotationWarningCodes::compareType(compareOperator) == QuotationWarningCompareType::le;
    // Direction BUY, operator LE and price 1.08 give the Ask_Decrease text, a blank and 1.08. An
    // alert with default fields takes Bid_Increase.
    const char *key = ask ? (drop ? "Deal_Warning_All_Ask_Decrease" : "Deal_Warning_All_Ask_Increase")
                          : (drop ? "Deal_Warning_All_Bid_Decrease" : "Deal_Warning_All_Bid_Increase");
    return localized(QLatin1String(key)) + QLatin1Char(' ') + price;
}
