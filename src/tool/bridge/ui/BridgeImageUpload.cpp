/*
 * Encodes an image as JPEG, sends it and reduces the reply to one optional address. upload raises
 * the busy cover before the request, and the reply handler lowers it before calling done, so done
 * finds the view usable again.
 */
#include "tool/bridge/ui/BridgeImageUpload.h"

#include "network/ORVNetworkProvider.h"
#include "network/model/CommonTypes.h"
#include "tool/bridge/ui/BridgeServices.h"

#include <QBuffer>
#include <QJsonArray>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace BridgeImageUpload {

QByteArray jpegData(const QImage &image, double compression)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // JPEG has no alpha: transparent parts go white rather than black.
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, image);
    }
    // Qt takes the quality as 0 to 100, so 0.7 becomes 70. Rounding matters because a product can
    // land just below a whole number: 0.29 * 100 would be cut to 28. An empty result tells the
    // caller that encoding failed.
    if (!opaque.save(&buffer, "JPEG", int(std::lround(compression * 100))))
        return {};
    return data;
}

void upload(const QImage &image, const QString &uploadType, QWidget *busyView,
            std::function<void(std::optional<QString>)> done)
{
    const CommonImageUploadType type = commonImageUploadTypeFromRaw(uploadType).value_or(CommonImageUploadType::avatar);
    // Becomes null if the view is destroyed before the reply; the handler then skips the cover but
    // still calls done.
    QPointer<QWidget> busy(busyView);
    if (busy)
        BridgeServices::shared().showActivity(busy, true);
    const ORVNetwork target = ORVNetwork::upload(jpegData(image), type, Compression, [](double) {});
    ResponseHandler<CommonResponse> handler = [busy, done](const ResponseData<CommonResponse> &data, qint64 code,
                                                           const QString &) {
        if (busy)
            BridgeServices::shared().showActivity(busy, false);
        std::optional<QString> address;
        if (code == CommonResponse::SuccessCode && data.kind == ResponseData<CommonResponse>::Kind::Envelope &&
            data.envelope.data.isArray()) {
            const QJsonArray list = data.envelope.data.toArray();
            // One element that is not text rejects the whole list: ["a", 5] gives nothing, ["a",
            // "b"] gives "a". An empty list passes all_of, hence the separate check before
            // first().
            const bool texts =
                std::all_of(list.cbegin(), list.cend(), [](const QJsonValue &value) { return value.isString(); });
            if (texts && !list.isEmpty() && !list.first().toString().isEmpty())
                address = list.first().toString();
        }
        if (done)
            done(address);
    };
    ORVNetworkProvider::request<CommonResponse>(target, handler);
}

} // namespace BridgeImageUpload
