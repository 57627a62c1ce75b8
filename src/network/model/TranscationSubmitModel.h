#pragma once

#include "network/model/CommonTypes.h"

#include <QString>

#include <optional>

// The order to send: market, pending or voucher. u_openPrice is the screen's own and never travels.
struct TranscationSubmitModel
{
    CommonTranscationType type = CommonTranscationType::buy();
    QString symbolCode;
    std::optional<QString> lots;
    std::optional<QString> price;
    std::optional<QString> stopLoss;
    std::optional<QString> takeProfit;
    std::optional<QString> pendingPrice;
    QString u_openPrice;
};
