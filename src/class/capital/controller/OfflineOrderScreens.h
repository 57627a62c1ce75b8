#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <QImage>

#include <functional>
#include <optional>

class QWidget;

// The offline deposit order pages and the capital records for the composition root.
namespace OfflineOrderScreens {

struct Hooks
{
    // The QR code of a text, sharp at the screen's pixel ratio; nothing when it cannot be made.
    std::function<std::optional<QImage>(const QString &text)> qrCodeImage;
};
void install(Hooks hooks);
const Hooks &hooks();

using Factory = std::function<QWidget *(const QVariantMap &fields)>;
// "RemitInfoViewController" (the created order in "remit", "isFromRecord"), "USDTListViewController" ("amount",
// "channel"), "DepositAuditResultViewController"
// ("orderNo", "fromRecorder"), "CapitalRecordViewController".
QList<QPair<QString, Factory>> routeScreens();

// Forgets what the forms remember of the signed-out user.
void userLoggedOut();

} // namespace OfflineOrderScreens
