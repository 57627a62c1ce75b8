#pragma once

#include "PendingModel.h"
#include "PositionModel.h"

#include "network/ORVNetwork.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The server operations of the trade screens. network() sends them through the request road, which shows the
// server's message on a failure code; tests hand their own. Each completion runs exactly once.
struct TradeRequests
{
    template <typename T> using Done = std::function<void(std::optional<T> value, qint64 code, const QString &msg)>;

    // Every pending order of the current account, decoded (nothing on a failure or a reply of another shape).
    std::function<void(Done<QList<PendingModel>>)> pendingList;
    // Cancels a pending order: the code and message of the answer.
    std::function<void(qint64 orderId, std::function<void(qint64 code, const QString &msg)>)> cancelPending;
    // Publishes a position as a master order for copy trading.
    std::function<void(qint64 orderId, std::function<void(qint64 code, const QString &msg)>)> publishOrder;
    // The server's record of an open position: a voucher one by its voucher number, any other by its order id.
    std::function<void(const PositionModel &, Done<PositionModel>)> positionDetail;

    static TradeRequests network();
    // The detail operation of a position: "VOUCHER" by voucher number, anything else by order id.
    static ORVNetwork positionDetailTarget(const PositionModel &position);
};
