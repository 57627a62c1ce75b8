#include "BridgeImageLoader.h"

#include "platform/Localization.h"
#include "platform/Logging.h"
#include "tool/bridge/WebOriginPolicy.h"
#include "tool/bridge/ui/BridgeServices.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace BridgeImageLoader {

namespace {
QNetworkAccessManager &network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

void finishLater(std::function<void(std::optional<QImage>)> done)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [done = std::move(done)] {
        if (done)
            done(std::nullopt);
    });
}
} // namespace

void fetch(const QUrl &url, std::function<void(std::optional<QImage>)> done, qint64 maxBytes)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"https" && scheme != u"http")) {
        finishLater(std::move(done));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(30000);
    QNetworkReply *reply = network().get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done), maxBytes] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        std::optional<QImage> image;
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
            const QByteArray data = reply->read(maxBytes + 1);
            QImage decoded;
            if (data.size() <= maxBytes && decoded.loadFromData(data))
                image = decoded;
        }
        if (done)
            done(image);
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
        if (!image)
            return;
        BridgeServices::shared().writeToPhotoAlbum(*image, [](const QString &error) {
            BridgeServices &services = BridgeServices::shared();
            services.showToast(services.topViewController(),
                               error.isEmpty() ? localized(QStringLiteral("Msg_Successful")) : error);
        });
    });
    return true;
}

} // namespace BridgeImageLoader
