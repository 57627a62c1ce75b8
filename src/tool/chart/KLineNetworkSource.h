#pragma once

#include "KLineHistorySource.h"

// The bar history from the server: "/market/kLineByCurrentTradingDay" for the time line, "/market/kLine" for every
// other period, through the API client (which shows its toast on failures).
class KLineNetworkSource : public KLineHistorySource
{
public:
    std::unique_ptr<Task> requestKLine(const QString &symbolCode, CommonKLineType type, double cursor,
                                       Completion completion) override;
};
