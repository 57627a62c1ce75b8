#pragma once

#include "network/model/TranscationSubmitModel.h"

#include <optional>

// An order of 0.1 lots of EURUSD with the given side, stops and pending price.
inline TranscationSubmitModel eurusdOrder(CommonTranscationType type, std::optional<QString> sl = std::nullopt,
                                          std::optional<QString> tp = std::nullopt,
                                          std::optional<QString> pendingPrice = std::nullopt)
{
    TranscationSubmitModel m;
    m.type = type;
    m.symbolCode = QStringLiteral("EURUSD");
    m.lots = QStringLiteral("0.1");
    m.stopLoss = std::move(sl);
    m.takeProfit = std::move(tp);
    m.pendingPrice = std::move(pendingPrice);
    return m;
}
