/*
 * Turns an alert into the ORVNetwork value for creating or changing it, reading the coded strings
 * through QuotationWarningCodes and passing price and symbol code on as they are.
 */
#include "QuotationWarningRequests.h"

namespace QuotationWarningRequests {
ORVNetwork add(const QuotationWarningModel &w)
{
    return ORVNetwork::addWarning(QuotationWarningCodes::remindType(w.alarmType),
                                  QuotationWarningCodes::compareType(w.compareOperator),
                                  QuotationWarningCodes::directionType(w.direction), w.price, w.symbolCode);
}

// Besides what add passes, this carries the alert's id and its current switchFlag.
ORVNetwork change(const QuotationWarningModel &w)
{
    return ORVNetwork::changeWarning(
        QuotationWarningCodes::remindType(w.alarmType), QuotationWarningCodes::compareType(w.compareOperator),
        QuotationWarningCodes::directionType(w.direction), w.price, w.symbolCode, w.id, w.switchFlag);
}
} // namespace QuotationWarningRequests
