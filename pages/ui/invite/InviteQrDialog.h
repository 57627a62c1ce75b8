#pragma once

#include <QString>

class QWidget;

namespace lumen {

class RewardPage;

// The invitation link as a QR code on a white card, with a close icon under it.
namespace InviteQrDialog {
QWidget *open(RewardPage *page, const QString &link);
}

} // namespace lumen
