#pragma once

#include "QuotationWarningModel.h"

#include <QString>

// The rules of the add/edit alert form, without its widgets.
namespace QuotationWarningForm {
// Digit count of the price stepper: the symbol's price scale when set (0 for a negative one), else the decimals of
// the tick size without trailing zeros.
int priceDigits(int priceScale, const QString &tickSize);
// An alert price must read as a number greater than 0.
bool isValidPrice(const QString &price);
// The stepper's upper bound: the largest value the decimal type holds, so no practical limit.
QString unlimitedPrice();
// A fresh alert on a symbol: once, at or above, on the bid.
QuotationWarningModel newWarning(const QString &symbolCode);
} // namespace QuotationWarningForm
