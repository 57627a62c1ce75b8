#pragma once

#include <QList>
#include <QMap>
#include <QString>

struct WithdrawalInfoModel;

// How the confirm page shows a withdrawal beneficiary. The model itself is the wire's; the rows depend on the
// region's bank rules, which belong to the withdrawal feature.
namespace WithdrawalInfoRows {

// The confirm page's rows for a region: the bank card section and the other section, each a list of maps with
// "title" and "value", each value as stored.
QList<QList<QMap<QString, QString>>> of(const WithdrawalInfoModel &info, const QString &regionCode);

} // namespace WithdrawalInfoRows
