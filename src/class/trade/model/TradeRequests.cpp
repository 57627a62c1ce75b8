/*
 * Connects each trade operation to a network request and reduces the reply to a value, a code and
 * a message. Replies that carry records are checked for their shape first, then each record is
 * finished before it is handed on, so callers get models with their derived fields filled.
 * Cancelling and publishing pass on only the code and message.
 */
#include "TradeRequests.h"

#include "network/ORVNetworkProvider.h"

TradeRequests TradeRequests::network()
{
    TradeRequests api;
    api.pendingList = [](Done<QList<PendingModel>> done) {
        ORVNetworkProvider::request<PendingModel>(
            ORVNetwork::pendingList(), [done](const ResponseData<PendingModel> &data, qint64 code, const QString &msg) {
                // An empty array is an empty list, not a failure.
                if (data.kind != ResponseData<PendingModel>::Kind::List &&
                    !(code == 200 && data.envelope.data.isArray())) {
                    // The code goes along unchanged, so a caller must look at the value to know
                    // whether there is a list.
                    done(std::nullopt, code, msg);
                    return;
                }
                // The reply is const, so the orders are finished in a copy.
                QList<PendingModel> list = data.list;
                for (PendingModel &order : list)
                    order.finishDecoding();
                done(list, code, msg);
            });
    };
    api.cancelPending = [](qint64 orderId, std::function<void(qint64, const QString &)> done) {
        // done is captured by value, so it stays usable after this call has returned.
        ORVNetworkProvider::request<CommonResponse>(
            ORVNetwork::cancelPending(QString::number(orderId)),
            [done](const ResponseData<CommonResponse> &, qint64 code, const QString &msg) { done(code, msg); });
    };
    api.publishOrder = [](qint64 orderId, std::function<void(qint64, const QString &)> done) {
        ORVNetworkProvider::request<CommonResponse>(
            ORVNetwork::geniusPushOrder(QString::number(orderId)),
            [done](const ResponseData<CommonResponse> &, qint64 code, const QString &msg) { done(code, msg); });
    };
    api.positionDetail = [](const PositionModel &position, Done<PositionModel> done) {
        ORVNetworkProvider::request<PositionModel>(
            positionDetailTarget(position),
            [done](const ResponseData<PositionModel> &data, qint64 code, const QString &msg) {
                // Both tests are needed: the second keeps the dereference below from reading an
                // empty optional.
                if (data.kind != ResponseData<PositionModel>::Kind::Model || !data.model) {
                    done(std::nullopt, code, msg);
                    return;
                }
                PositionModel model = *data.model;
                // Without this the point ranges stay empty and the price change stays at its
                // default "0".
                model.finishDecoding();
                done(model, code, msg);
            });
    };
    return api;
}

ORVNetwork TradeRequests::positionDetailTarget(const PositionModel &position)
{
    // Only this exact text selects the voucher number; an empty type goes by order id.
    if (position.tradeOpenType == QLatin1String("VOUCHER"))
        return ORVNetwork::voucherPositionDetail(position.voucherOrderNo);
    return ORVNetwork::positionDetail(QString::number(position.orderId));
}
