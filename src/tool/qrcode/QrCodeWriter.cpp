/*
 * Encodes a text with ZXing and copies the result into a plain matrix, behind a single C-named
 * entry that can be looked up by name at run time.
 */
#include "QrCodeWriter.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <exception>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) bool orvWriteQrCode(const std::wstring &text, QrCodeMatrix *matrix)
{
    ZXing::BitMatrix bits;
    try {
        bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(0).encode(text, 0, 0);
    } catch (const std::exception &) {
        // A failed encoding becomes a return value instead of an exception leaving the library,
        // and the caller's matrix is still untouched.
        return false;
    }
    if (bits.width() <= 0 || bits.height() <= 0)
        return false;
    matrix->width = bits.width();
    matrix->height = bits.height();
    matrix->dark.resize(std::size_t(bits.width()) * std::size_t(bits.height()));
    for (int y = 0; y < bits.height(); ++y) {
        for (int x = 0; x < bits.width(); ++x)
            matrix->dark[std::size_t(y) * std::size_t(bits.width()) + std::size_t(x)] = bits.get(x, y) ? 1 : 0;
    }
    return true;
}
// A lookup by name loses the type, so this ties the function to the signature callers cast to.
static_assert(std::is_same_v<decltype(&orvWriteQrCode), OrvWriteQrCodeFunction>);
