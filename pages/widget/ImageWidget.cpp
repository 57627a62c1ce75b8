/*
 * Asks the shared loader for a picture in its own device-pixel size, paints a flat fill until one
 * comes, and reports the outcome through a signal. A cached picture is taken in the constructor
 * and starts no load; otherwise a ticket stands for the load until the callback clears it or the
 * destructor cancels it. Painting sets the clip first, so fill and picture get the same shape.
 */
#include "ImageWidget.h"

#include "PictureLoader.h"
#include "pages/config/AppTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace lumen {

ImageWidget::ImageWidget(const QString &url, int width, int height, bool isAvatar, QNetworkAccessManager *network,
                         QWidget *parent)
    : QWidget(parent)
    , m_isAvatar(isAvatar)
{
    setObjectName(QStringLiteral("imageWidget"));
    setFixedSize(width, height);
    const QUrl address(url, QUrl::StrictMode);
    const qreal ratio = devicePixelRatioF();
    // Rounded up so that a fraction leaves no pixel uncovered: 33 wide at ratio 1.25 is 41.25, so
    // 42 pixels.
    const QSize pixels(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)));
    PictureLoader &loader = PictureLoader::shared();
    // A picture already in memory is there for the first frame.
    if (!url.isEmpty() && network) {
        m_picture = loader.cached(address, pixels);
        m_picture.setDevicePixelRatio(ratio);
    }
    if (!m_picture.isNull()) {
        // Sent from the event loop, because nobody can be connected yet while the constructor
        // runs.
        QTimer::singleShot(0, this, [this] { Q_EMIT finished(true); });
        return;
    }
    QPointer<ImageWidget> self(this);
    m_ticket =
        loader.load(url.isEmpty() ? nullptr : network, address, pixels, this, [self, ratio](const QImage &picture) {
            if (!self)
                return;
            // Cleared before the signal goes out, so a destructor reached from a handler has no
            // ticket to cancel.
            self->m_ticket = 0;
            self->m_picture = picture;
            self->m_picture.setDevicePixelRatio(ratio);
            self->update();
            Q_EMIT self->finished(!picture.isNull());
        });
}

ImageWidget::~ImageWidget()
{
    if (m_ticket)
        PictureLoader::shared().cancel(m_ticket);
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
    // Already at the shown size: drawn as it is, never scaled again.
    p.drawImage(QRectF(rect()), m_picture);
}

} // namespace lumen
