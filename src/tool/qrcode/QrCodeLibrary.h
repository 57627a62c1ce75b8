#pragma once

#include "tool/qrcode/QrCodeWriter.h"

#include <QString>
#include <QStringList>

#include <optional>

// Loads the QR code writer's library on the first code, so a launch does not load zxing-cpp. Looks for it where the
// "qrcode/library" setting says, beside the program, then where the build put it.
namespace QrCodeLibrary {

// The text's QR code; none when it cannot be encoded or the library cannot be loaded (logged).
std::optional<QrCodeMatrix> write(const QString &text);
QStringList candidates();

} // namespace QrCodeLibrary
