#include "ImageWidget.h"

#include "pages/config/AppTheme.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

namespace lumen {

ImageWidget::ImageWidget(const QString &url, int width, int height, bool isAvatar, QNetworkAccessManager *network,
                         QWidget *parent)
    : QWidget(parent)
    , m_isAvatar(isAvatar)
{
    setObjectName(QStringLiteral("imageWidget"));
    setFixedSize(width, height);
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (url.isEmpty() || !address.isValid() || (scheme != u"http" && scheme != u"https") || !network) {
        QTimer::singleShot(0, this, [this] { Q_EMIT finished(false); });
        return;
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(15'000);
    QNetworkReply *reply = network->get(request);
    QPointer<ImageWidget> self(this);
    // A picture larger than the cap is dropped as soon as it says or shows so.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, reply, [self, reply] {
        reply->deleteLater();
        if (!self)
            return;
        QImage picture;
        if (reply->error() == QNetworkReply::NoError)
            picture.loadFromData(reply->read(maxBytes + 1).left(maxBytes));
        self->m_picture = picture;
        self->update();
        Q_EMIT self->finished(!picture.isNull());
    });
}

void ImageWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_isAvatar) {
        QPainterPath circle;
        circle.addEllipse(QRectF(rect()));
        p.setClipPath(circle);
    } else if (m_radius > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        p.setClipPath(rounded);
    }
    if (m_picture.isNull()) {
        p.fillRect(rect(), AppTheme::color(AppTheme::divider));
        return;
    }
    const QImage scaled = m_picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    p.drawImage(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
}

} // namespace lumen
