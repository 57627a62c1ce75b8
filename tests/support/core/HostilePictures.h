#pragma once

#include "PictureOperations.h"

#include <QByteArray>
#include <QtEndian>

// Small files that declare pictures far larger than their bytes, as a user could upload for an avatar.
namespace HostilePictures {

// A run-length BMP of that size in some 60 bytes: one palette colour, and data that ends the picture at once.
inline QByteArray rleBmp(int width, int height)
{
    const auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const auto le16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const QByteArray data("\x00\x01", 2); // end of picture
    const quint32 offset = 14 + 40 + 4;
    return QByteArray("BM") + le32(offset + data.size()) + le32(0) + le32(offset) + le32(40) + le32(width) +
           le32(height) + le16(1) + le16(8) + le32(1 /* eight-bit runs */) + le32(data.size()) + le32(2835) +
           le32(2835) + le32(1) + le32(0) + QByteArray(4, '\0') + data;
}

// A black one-bit PNG with every row: a real picture, a few kilobytes for millions of pixels.
inline QByteArray png(int width, int height)
{
    return PictureOperations::blackPng(width, height, height);
}

} // namespace HostilePictures
