#pragma once

#include "class/trade/model/PendingModel.h"
#include "class/trade/model/PositionModel.h"

#include <QString>

#include <functional>
#include <optional>

// The server operations of the trade popups. Each locks the top screen while it is on its way and unlocks it when
// the answer arrives or when nothing is sent; a refusal is shown by the request road's toast. Nothing goes out on a
// stale price: the user is told and the screen stays usable.
namespace TranscationOperations {
// Closes lots of a cash position (its whole volume without lots) at its current price, or a voucher position
// whole with the voucher close; on success the account manager drops or shrinks it. Lots that are not positive,
// above the volume or off the volume step are refused before sending.
void closePosition(const std::optional<QString> &lots, const PositionModel &position,
                   std::function<void(bool ok)> done = {});
// New stop loss and take profit of a position (empty: none); on success the account manager takes them.
void updatePositionStops(const PositionModel &position, std::function<void(bool ok)> done = {});
// New price and stops of a pending order; on success the pending list hears of it.
void updatePending(const PendingModel &pending, std::function<void(bool ok)> done = {});
} // namespace TranscationOperations
