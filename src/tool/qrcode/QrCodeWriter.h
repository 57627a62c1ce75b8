#pragma once

#include <string>
#include <vector>

// The QR code writer (zxing-cpp) is a library of its own that the program loads on its first code (QrCodeLibrary).
// Its one entry encodes a text as a QR code without a quiet zone.
struct QrCodeMatrix
{
    int width = 0;
    int height = 0;
    // Row by row, 1 for a dark module.
    std::vector<unsigned char> dark;
};

// False when the text cannot be encoded (too long).
using OrvWriteQrCodeFunction = bool (*)(const std::wstring &text, QrCodeMatrix *matrix);
inline constexpr const char *orvWriteQrCodeSymbol = "orvWriteQrCode";
