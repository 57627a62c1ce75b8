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

// The centred part of a picture of size that has fill's shape: what covering fill with the picture shows, in the
// picture's own pixels. Cutting that first and scaling it to fill never makes a copy larger than the picture; a
// thin strip scaled to cover first would be millions of pixels long.
inline QRect coveredPart(QSize size, QSize fill)
{
    const qint64 wide = qint64(size.width()) * fill.height();
    const qint64 tall = qint64(size.height()) * fill.width();
    QSize part = size;
    if (wide > tall)
        part.setWidth(int(std::clamp<qint64>((tall + fill.height() / 2) / fill.height(), 1, size.width())));
    else if (tall > wide)
        part.setHeight(int(std::clamp<qint64>((wide + fill.width() / 2) / fill.width(), 1, size.height())));
    return QRect(QPoint((size.width() - part.width()) / 2, (size.height() - part.height()) / 2), part);
}

// What a view of fill's size shows of image covered over it: its covered part, scaled to fill. The part is scaled
// where it lies in the picture: a copy of it first is most of a photo, tens of megabytes for a small avatar.
inline QImage filled(const QImage &image, QSize fill)
{
    const QRect part = coveredPart(image.size(), fill);
    if (part == image.rect())
        return image.scaled(fill, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Pixels narrower than a byte cannot start a row mid-byte: those few pictures (one bit a pixel) are cut first.
    if (image.depth() < 8)
        return image.copy(part).scaled(fill, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage cut(image.constScanLine(part.y()) + qsizetype(part.x()) * (image.depth() / 8), part.width(), part.height(),
               image.bytesPerLine(), image.format());
    cut.setColorTable(image.colorTable());
    // Scaled to its own size the cut comes back as it is, still on the picture's pixels.
    if (part.size() == fill)
        return cut.copy();
    return cut.scaled(fill, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Size scaled to fit within MaxSide a side, keeping its shape; a side never rounds to nothing.
inline QSize withinMaxSide(QSize size)
{
    if (size.width() <= MaxSide && size.height() <= MaxSide)
        return size;
    const QSize scaled = size.scaled(MaxSide, MaxSide, Qt::KeepAspectRatio);
    return {std::max(1, scaled.width()), std::max(1, scaled.height())};
}

// Decodes bytes off the UI thread. The declared size is read from the header first: more than maxPixels is refused
// before anything is decoded. With fill (device pixels), the picture is cut to fill's shape, centred, and scaled to
// it, so that only what a view of that size shows is kept; without, it is kept whole, at most MaxSide a side. The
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
    const bool filling = fill.isValid() && !fill.isEmpty();
    if (size.isValid() && !size.isEmpty() && filling && !turned) {
        // Cutting and scaling in the reader lets a JPEG decode at a fraction of its size.
        reader.setClipRect(coveredPart(size, fill));
        reader.setScaledSize(fill);
    } else if (size.isValid() && !filling && withinMaxSide(size) != size) {
        reader.setScaledSize(withinMaxSide(size));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {QImage(), Outcome::undecodable};
    if (filling && image.size() != fill) {
        // A turned picture, or one without a declared size: cut and scaled here instead.
        image = filled(image, fill);
    }
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format)
        image = std::move(image).convertToFormat(format);
    return {image, Outcome::ok};
}

} // namespace PictureDecode
