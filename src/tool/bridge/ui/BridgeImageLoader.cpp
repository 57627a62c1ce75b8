/*
 * Loads images for the bridges and, for saving, chains the origin check, the load, the album write
 * and the toast. The load answers through a callback, so true from saveImageToAlbum means that the
 * address was accepted, not that a picture was saved.
 */
#include "BridgeImageLoader.h"

#include "base/view/image/ImageLoader.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "tool/bridge/WebOriginPolicy.h"
#include "tool/bridge/ui/BridgeServices.h"

#include <QCoreApplication>

namespace BridgeImageLoader {

void fetch(const QUrl &url, std::function<void(std::optional<QImage>)> done)
{
    ImageLoader::shared().load(url, QCoreApplication::instance(),
                               [done = std::move(done)](const ImageLoader::Result &r) {
                                   if (done)
                                       done(r.ok() ? std::optional<QImage>(r.image) : std::nullopt);
                               });
}

bool saveImageToAlbum(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || !WebOriginPolicy::isAllowed(url)) {
        LOG(LogLevel::Warning, "saveImage refused for host", url.host());
        return false;
    }
    fetch(url, [](std::optional<QImage> image) {
        // A failed load ends here without a toast.
        if (!image)
            return;
        BridgeServices::shared().writeToPhotoAlbum(*image, [](const QString &error) {
            // The services are looked up again once the write has finished, so the toast goes over
            // the screen that is in front by then.
            BridgeServices &services = BridgeServices::shared();
            services.showToast(services.topViewController(),
                               error.isEmpty() ? localized(QStringLiteral("Msg_Successful")) : error);
        });
    });
    return true;
}

} // namespace BridgeImageLoader
