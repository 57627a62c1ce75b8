/*
 * Works out the pending list's next rows from a notification and builds the user infos that reduce
 * reads back, so sender and list share the two keys. The caller's rows are never modified: each
 * result carries its own list.
 */
#include "PendingListReducer.h"

#include <QJsonObject>

namespace PendingListReducer {

namespace {
const QString pendingKey = QStringLiteral("pending");
const QString removeKey = QStringLiteral("remove");
} // namespace

Result reduce(const QList<PendingModel> &rows, const QVariantMap &userInfo)
{
    if (userInfo.isEmpty())
        return {Action::reload, rows};
    const QVariant entry = userInfo.value(pendingKey);
    if (entry.typeId() != QMetaType::QVariantMap)
        return {Action::ignore, rows};
    std::optional<PendingModel> order = JsonModel::fromJson<PendingModel>(QJsonObject::fromVariantMap(entry.toMap()));
    if (!order)
        return {Action::ignore, rows};
    // The u_ fields are not in the JSON, so without this the replaced row would have no stop
    // distance.
    order->finishDecoding();

    const QVariant remove = userInfo.value(removeKey);
    QList<PendingModel> next = rows;
    if (remove.typeId() == QMetaType::Bool && remove.toBool()) {
        next.removeIf([&](const PendingModel &row) { return row.orderId == order->orderId; });
    } else {
        // An id found in no row adds nothing: the action is still apply, with the rows as they
        // were.
        for (PendingModel &row : next) {
            if (row.orderId == order->orderId) {
                row = *order;
                break;
            }
        }
    }
    return {Action::apply, next};
}

QVariantMap changed(const PendingModel &order)
{
    return {{pendingKey, JsonModel::toJson(order).toVariantMap()}};
}

QVariantMap removed(const PendingModel &order)
{
    return {{removeKey, true}, {pendingKey, JsonModel::toJson(order).toVariantMap()}};
}

} // namespace PendingListReducer
