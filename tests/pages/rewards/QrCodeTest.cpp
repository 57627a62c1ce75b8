/*
 * Encodes texts as QR codes and reads the drawn images back with ZXing, so the encoder is judged
 * by an independent reader instead of stored pictures. The first test goes up to 213 bytes; the
 * second starts at 214, where the encoder gives size 0 and a null image.
 */
#include "pages/ui/invite/QrCode.h"

#include "support/QStringPrinter.h"

#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

using namespace lumen;

namespace qrcode_cases {
QString readBack(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows the pixels of gray, so gray has to outlive the read. The stride is passed
    // because QImage pads its lines to four bytes.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view);
    return result.isValid() ? QString::fromStdWString(result.text()) : QStringLiteral("<unreadable>");
}
} // namespace qrcode_cases

using namespace qrcode_cases;

TEST(QrCode, readsBackAsTheTextItHolds)
{
    // Lengths across the versions: each crosses a block or version boundary of medium error correction.
    const QList<QString> texts{
        QStringLiteral("VT12345"),
        QStringLiteral("https://www.veltra.test/invite/shareRegist?inviteCode=VT54321"),
        QStringLiteral("https://www.veltra.test/invite/shareRegist?inviteCode=VT54321&lang=en&from=app-share-button"),
        QString(120, u'x'),
        QString(180, u'7'),
        QString(213, u'a'),
        QStringLiteral("https://h5.veltra.test/r?c=%7E-_.!*()"),
    };
    for (const QString &text : texts) {
        const QrCode code = QrCode::encode(text.toUtf8());
        ASSERT_GT(code.size(), 0) << text.toStdString();
        EXPECT_EQ(readBack(code.image(400)), text) << "length " << text.size();
    }
}

TEST(QrCode, tooLongGivesNoCode)
{
    EXPECT_EQ(QrCode::encode(QByteArray(214, 'a')).size(), 0);
    EXPECT_TRUE(QrCode::encode(QByteArray(214, 'a')).image(100).isNull());
    // 21 modules a side is version 1, the smallest QR code.
    EXPECT_EQ(QrCode::encode(QByteArray()).size(), 21) << "an empty link still draws a code";
}
