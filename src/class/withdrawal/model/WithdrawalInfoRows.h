#pragma once

#include <QList>
#include <QMap>
#include <QString>

struct WithdrawalInfoModel;

// How the confirm page shows a withdrawal beneficiary. The model itself is the wire's; the rows depend on the
// region's bank rules, which belong to the withdrawal feature.
namespace WithdrawalInfoRows {

// A number shown by its last four characters only ("****6789"); four or fewer are shown whole.
QString maskedTail(const QString &number);

// The confirm page's rows for a region: the bank card section and the other section, each a list of maps with
// "title" and "value". Account and ID numbers show only their last four characters.
QList<QList<QMap<QString, QString>>> of(const WithdrawalInfoModel &info, const QString &regionCode);

} // namespace WithdrawalInfoRows
