#pragma once

#include "PendingModel.h"

#include <QList>
#include <QVariantMap>

// What the pending list does with one "updatePendingListNotification": reload from the server (no user info),
// leave the rows (an order that is missing or does not decode), or apply a changed or removed order to its rows.
namespace PendingListReducer {

enum class Action { reload, ignore, apply };

struct Result
{
    Action action = Action::ignore;
    QList<PendingModel> rows;
};

// rows are the list's current orders; the result holds the new ones for apply.
Result reduce(const QList<PendingModel> &rows, const QVariantMap &userInfo);

// The user info of a change ({"pending": order}) and of a cancel ({"remove": true, "pending": order}).
QVariantMap changed(const PendingModel &order);
QVariantMap removed(const PendingModel &order);

} // namespace PendingListReducer
