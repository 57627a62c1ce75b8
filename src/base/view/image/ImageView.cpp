/*
 * Shows a picture fetched by address or set directly, and falls back to a placeholder while
 * m_image is null. A new address cancels the running load, empties the view, then takes the
 * picture from the loader's cache or starts a load whose callback delivers it. Both paths end in
 * show(), which drops the scaled copy and asks for a new layout and repaint. Painting picks the
 * picture or placeholder, clips, and lets drawPicture() rebuild the scaled copy when needed.
 */
#include "base/view/image/ImageView.h"

#include "base/view/image/ImageLoader.h"
#include "platform/ui/PictureDecode.h"

#include <QPainter>
#include <QPainterPath>

ImageView::ImageView(QWidget *parent)
    : BaseView(parent)
{}

ImageView::~ImageView()
{
    cancelLoad();
}

void ImageView::cancelLoad()
{
    // A ticket of 0 means no load is running. The loader is held weakly, so one that has already
    // been destroyed is skipped.
    if (m_ticket && m_loader)
        m_loader->cancel(m_ticket);
    m_ticket = 0;
}

void ImageView::setImageUrl(const QString &address, const QPixmap &placeholder)
{
    cancelLoad();
    m_address = address;
    m_placeholder = placeholder.toImage();
    show(QImage());
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !ImageLoader::isLoadable(url))
        return;
    ImageLoader &loader = ImageLoader::shared();
    // A picture already decoded shows in this frame: rows that scroll back into view never blink.
    if (const QImage image = loader.cached(url); !image.isNull()) {
        // A cache hit leaves the ticket at 0 and does not emit loadFinished.
        show(image);
        return;
    }
    m_loader = &loader;
    m_ticket = loader.load(url, this, [this](const ImageLoader::Result &result) {
        // Cleared before the signal goes out, so a slot on loadFinished already sees isLoading()
        // as false.
        m_ticket = 0;
        show(result.image);
        Q_EMIT loadFinished(result.ok());
    });
}

void ImageView::setImage(const QImage &image)
{
    cancelLoad();
    m_address.clear();
    show(image);
}

void ImageView::setContentMode(ContentMode mode)
{
    m_mode = mode;
    // The cache check compares only pixel rectangles, and two modes can share one, as scaleToFill
    // and scaleAspectFill do; without this reset the old mode's pixels would stay.
    m_scaled = QPixmap();
    update();
}

void ImageView::show(const QImage &image)
{
    m_image = image;
    m_scaled = QPixmap();
    updateGeometry();
    update();
}

QSize ImageView::sizeHint() const
{
    const QImage &shown = m_image.isNull() ? m_placeholder : m_image;
    return shown.isNull() ? BaseView::sizeHint() : shown.deviceIndependentSize().toSize();
}

// A 200x100 picture in a 100x100 view gives 100x50 at (0, 25) for scaleAspectFit, and 200x100 at
// (-50, 0) for center, where the clip cuts the overhang.
QRectF ImageView::targetRect(const QSizeF &pointSize) const
{
    const QRectF bounds(rect());
    if (pointSize.isEmpty())
        return bounds;
    QSizeF size;
    switch (m_mode) {
    case ContentMode::scaleToFill:
        return bounds;
    case ContentMode::scaleAspectFit:
        size = pointSize.scaled(bounds.size(), Qt::KeepAspectRatio);
        break;
    case ContentMode::scaleAspectFill:
        size = pointSize.scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
        break;
    case ContentMode::center:
        size = pointSize;
        break;
    }
    return QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void ImageView::drawPicture(QPainter &painter, const QImage &image)
{
    // Filling, only the part of the picture inside the bounds is scaled: a thin strip scaled to cover them whole
    // would be millions of pixels long.
    const bool filling = m_mode == ContentMode::scaleAspectFill;
    const QRectF target = filling ? QRectF(rect()) : targetRect(image.deviceIndependentSize());
    const qreal dpr = devicePixelRatioF();
    // The cache is kept in device pixels: at a ratio of 2, a target of 100x50 points at (0, 25)
    // becomes 200x100 pixels at (0, 50).
    const QRect pixels = QRectF(target.topLeft() * dpr, target.size() * dpr).toAlignedRect();
    if (m_scaled.isNull() || m_scaledRect != pixels) {
        QImage scaled = image;
        if (image.size() != pixels.size())
            scaled = filling ? PictureDecode::filled(image, pixels.size())
                             : image.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled = QPixmap::fromImage(scaled);
        // Makes the painter treat the pixmap as points again, so 200 pixels at a ratio of 2 cover
        // 100 points.
        m_scaled.setDevicePixelRatio(dpr);
        m_scaledRect = pixels;
    }
    painter.drawPixmap(target.topLeft(), m_scaled);
}

void ImageView::paintEvent(QPaintEvent *event)
{
    BaseView::paintEvent(event);
    const QImage &shown = m_image.isNull() ? m_placeholder : m_image;
    if (shown.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (cornerRadius() > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(shapePath());
    } else {
        painter.setClipRect(rect());
    }
    drawPicture(painter, shown);
}
