#include "platform/ui/PictureDecode.h"
#include "support/QStringPrinter.h"
#include "support/core/HostilePictures.h"
#include "support/core/PeakMemory.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Three bands, red, green and blue, across the picture's longer side.
QImage bandsImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    const bool wide = width >= height;
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i)
        p.fillRect(wide ? QRect(width * i / 3, 0, width / 3 + 1, height)
                        : QRect(0, height * i / 3, width, height / 3 + 1),
                   colours[i]);
    p.end();
    return image;
}

// The same as a PNG.
QByteArray bands(int width, int height)
{
    const QImage image = bandsImage(width, height);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// A few bytes may declare a strip of millions of pixels. Shown in a small square, it is decoded to that square
// without ever holding more than the strip itself, whatever its format and the square's size; a thin but real
// picture decodes like any other.
TEST(PictureDecode, StripsAndThinPicturesDecodeWithinTheirOwnSize)
{
    using PictureDecode::Outcome;
    struct Case
    {
        const char *label;
        QByteArray bytes;
        QSize fill; // invalid: kept whole
        Outcome outcome;
        QSize size;
    };
    const QByteArray tallBmp = HostilePictures::rleBmp(16, 131072);
    const QByteArray wideBmp = HostilePictures::rleBmp(131072, 16);
    const QByteArray tallPng = HostilePictures::png(16, 131072);
    const QByteArray widePng = HostilePictures::png(131072, 16);
    const Case cases[] = {
        {"run-length BMP, tall, 30", tallBmp, {30, 30}, Outcome::ok, {30, 30}},
        {"run-length BMP, tall, 60", tallBmp, {60, 60}, Outcome::ok, {60, 60}},
        {"run-length BMP, wide, 30", wideBmp, {30, 30}, Outcome::ok, {30, 30}},
        {"run-length BMP, wide, 60", wideBmp, {60, 60}, Outcome::ok, {60, 60}},
        {"PNG, tall, 30", tallPng, {30, 30}, Outcome::ok, {30, 30}},
        {"PNG, tall, 60", tallPng, {60, 60}, Outcome::ok, {60, 60}},
        {"PNG, wide, 30", widePng, {30, 30}, Outcome::ok, {30, 30}},
        {"PNG, wide, 60", widePng, {60, 60}, Outcome::ok, {60, 60}},
        {"run-length BMP, a pixel past the budget",
         HostilePictures::rleBmp(16, int(PictureDecode::DefaultMaxPixels / 16) + 1),
         {60, 60},
         Outcome::tooLarge,
         {0, 0}},
        {"one pixel wide, kept whole", HostilePictures::png(1, 5000), {}, Outcome::ok, {1, PictureDecode::MaxSide}},
        {"one pixel high, kept whole", HostilePictures::png(5000, 1), {}, Outcome::ok, {PictureDecode::MaxSide, 1}},
        {"one pixel wide, 60", HostilePictures::png(1, 5000), {60, 60}, Outcome::ok, {60, 60}},
        {"one pixel high, 30", HostilePictures::png(5000, 1), {30, 30}, Outcome::ok, {30, 30}},
        {"one pixel, kept whole", HostilePictures::png(1, 1), {}, Outcome::ok, {1, 1}},
    };
    // The first decode of a run loads what every later one shares.
    ASSERT_EQ(PictureDecode::decode(bands(30, 10), PictureDecode::DefaultMaxPixels, {10, 10}).outcome, Outcome::ok);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const PeakMemory peak;
        ASSERT_TRUE(peak.measures());
        const PictureDecode::Result result = PictureDecode::decode(c.bytes, PictureDecode::DefaultMaxPixels, c.fill);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.image.size(), c.size);
        // A strip's own pixels are 2 M; scaled to cover 30 x 30 before the cut it would be 7 M, at 60 x 60 30 M.
        EXPECT_LT(peak.growthMb(), 12) << c.bytes.size() << " bytes";
    }
}

// What a square shows of a picture of another shape is its middle, whichever way the picture lies.
TEST(PictureDecode, ASquareShowsThePicturesMiddle)
{
    for (const QSize size : {QSize(300, 100), QSize(100, 300), QSize(3001, 7)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        const QImage shown =
            PictureDecode::decode(bands(size.width(), size.height()), PictureDecode::DefaultMaxPixels, {60, 60}).image;
        ASSERT_EQ(shown.size(), QSize(60, 60));
        for (const QPoint at : {QPoint(1, 1), QPoint(58, 1), QPoint(30, 30), QPoint(1, 58), QPoint(58, 58)})
            EXPECT_EQ(shown.pixelColor(at), QColor(Qt::green)) << at.x() << "," << at.y();
    }
}

// A picture already in memory, filled into a small view: whatever its shape, only the view's pixels are made, never
// a copy of the part it shows (a 4096 x 4096 photo's is 64 MB) nor a strip scaled to cover the view whole.
TEST(PictureDecode, FillingMakesNoCopyOfThePicture)
{
    struct Case
    {
        const char *label;
        QSize picture;
        QSize fill;
    };
    const Case cases[] = {
        {"square photo", {4096, 4096}, {60, 60}},      {"wide photo", {4000, 3000}, {60, 60}},
        {"tall photo", {3000, 4000}, {60, 60}},        {"photo into a banner", {4000, 3000}, {345, 120}},
        {"tall strip", {16, 131072}, {60, 60}},        {"wide strip", {131072, 16}, {60, 60}},
        {"smaller than the view", {40, 20}, {60, 60}}, {"the view's own size once cut", {120, 60}, {60, 60}},
    };
    // The first scaling of a run sets up what every later one shares.
    ASSERT_EQ(PictureDecode::filled(bandsImage(300, 100), {10, 10}).size(), QSize(10, 10));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QImage picture = bandsImage(c.picture.width(), c.picture.height());
        const PeakMemory peak;
        ASSERT_TRUE(peak.measures());
        const QImage shown = PictureDecode::filled(picture, c.fill);
        EXPECT_LT(peak.growthMb(), 4);
        ASSERT_EQ(shown.size(), c.fill);
        EXPECT_EQ(shown.pixelColor(c.fill.width() / 2, c.fill.height() / 2), QColor(Qt::green));
        // The view's pixels are its own: they outlive the picture.
        const uchar *first = picture.constBits();
        EXPECT_FALSE(shown.constBits() >= first && shown.constBits() < first + picture.sizeInBytes());
    }
}
