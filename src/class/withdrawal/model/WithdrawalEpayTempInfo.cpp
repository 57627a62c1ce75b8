/*
 * Keeps one process-wide record, built on the first call and shared by its callers.
 */
#include "WithdrawalEpayTempInfo.h"

WithdrawalEpayTempInfo &WithdrawalEpayTempInfo::shared()
{
    static WithdrawalEpayTempInfo info;
    return info;
}
