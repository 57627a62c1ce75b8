#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <functional>

class QWidget;

// The offline deposit order pages and the capital records for the composition root.
namespace OfflineOrderScreens {

using Factory = std::function<QWidget *(const QVariantMap &fields)>;
// "RemitInfoViewController" (the created order in "remit", "isFromRecord"), "DepositAuditResultViewController"
// ("orderNo", "fromRecorder"), "CapitalRecordViewController".
QList<QPair<QString, Factory>> routeScreens();

// Forgets what the forms remember of the signed-out user.
void userLoggedOut();

} // namespace OfflineOrderScreens
