#pragma once

// Header only: the page module, which links Qt and nothing of the app, compiles it too, so both sides decode the
// pictures servers send under the same rules.

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace PictureDecode {

// Width x height a picture may declare. A few bytes can declare billions of pixels, and decoding those holds a
// thread for many seconds and gigabytes of memory.
inline constexpr qint64 DefaultMaxPixels = 32 * 1024 * 1024;
// Larger pictures are decoded scaled down: no screen shows more, and the memory stays bounded.
inline constexpr int MaxSide = 4096;

enum class Outcome { ok, tooLarge, undecodable };

struct Result
{
    QImage image;
    Outcome outcome = Outcome::undecodable;
};

// Decodes bytes off the UI thread. The declared size is read from the header first: more than maxPixels is refused
// before anything is decoded. With fill (device pixels), the picture is scaled to cover it and cut to it, centred,
// so that only what a view of that size shows is kept; without, it is kept whole, at most MaxSide a side. The
// result is in a format the painter draws without converting.
inline Result decode(const QByteArray &bytes, qint64 maxPixels = DefaultMaxPixels, QSize fill = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // A format that does not tell its size first is held by the allocation limit.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels)
        return {QImage(), Outcome::tooLarge};
    reader.setAllocationLimit(int(std::clamp<qint64>(maxPixels * 4 / (1024 * 1024), 1, 1 << 20)));
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    if (size.isValid() && fill.isValid() && !fill.isEmpty() && !turned) {
        // Scaling and cutting in the reader lets a JPEG decode at a fraction of its size.
        const QSize covering = size.scaled(fill, Qt::KeepAspectRatioByExpanding);
        reader.setScaledSize(covering);
        reader.setScaledClipRect(
            QRect(QPoint((covering.width() - fill.width()) / 2, (covering.height() - fill.height()) / 2), fill));
    } else if (size.isValid() && !fill.isValid() && (size.width() > MaxSide || size.height() > MaxSide)) {
        reader.setScaledSize(size.scaled(MaxSide, MaxSide, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {QImage(), Outcome::undecodable};
    if (fill.isValid() && !fill.isEmpty() && image.size() != fill) {
        // A turned picture, or one without a declared size: scaled here instead.
        image = image.scaled(fill, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        image =
            image.copy(QRect(QPoint((image.width() - fill.width()) / 2, (image.height() - fill.height()) / 2), fill));
    }
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format)
        image = std::move(image).convertToFormat(format);
    return {image, Outcome::ok};
}

} // namespace PictureDecode
