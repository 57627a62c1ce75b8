#include "QuotationWarningForm.h"

namespace QuotationWarningForm {
int priceDigits(int priceScale, const QString &tickSize)
{
    if (priceScale != 0)
        return priceScale < 0 ? 0 : priceScale;
    const qsizetype dot = tickSize.lastIndexOf(QLatin1Char('.'));
    if (tickSize.isEmpty() || dot < 0)
        return 0;
    QString fraction = tickSize.mid(dot + 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return int(fraction.size());
}

bool isValidPrice(const QString &price)
{
    bool ok = false;
    const double value = price.trimmed().toDouble(&ok);
    // A negative price is no price either: the server would store an alert that can never mean anything.
    return ok && value > 0;
}

QString unlimitedPrice()
{
    return QString(38, QLatin1Char('9'));
}

QuotationWarningModel newWarning(const QString &symbolCode)
{
    QuotationWarningModel warning;
    warning.symbolCode = symbolCode;
    return warning;
}
} // namespace QuotationWarningForm
