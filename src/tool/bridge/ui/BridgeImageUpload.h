#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The picture upload of the pages: the image as JPEG through the API's upload operation.
namespace BridgeImageUpload {

// The JPEG quality of uploaded pictures (0..1).
inline constexpr double Compression = 0.7;

QByteArray jpegData(const QImage &image, double compression = Compression);

// Uploads image as uploadType (its wire name; an unknown one counts as "AVATAR"). With a busy view, that view takes
// no input and shows the busy cover until the reply. done gets the stored file's address: the first text of the
// reply's data list on code 200, nothing otherwise (a failure's message is the request road's toast). Completes
// once, later, on the main thread.
void upload(const QImage &image, const QString &uploadType, QWidget *busyView,
            std::function<void(std::optional<QString>)> done);

} // namespace BridgeImageUpload
