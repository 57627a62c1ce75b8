#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace lumen {

// A QR code of a text in byte mode with medium error correction (versions 1 to 10, up to 213 bytes). The module
// links no barcode library, so it draws its own.
class QrCode
{
public:
    // Nothing (size 0) when the text is too long.
    static QrCode encode(const QByteArray &text);
    int size() const { return m_size; }
    bool module(int x, int y) const { return m_modules[y * m_size + x]; }
    // Black modules on white with a quiet zone of four modules, whole pixels a module, at most side wide.
    QImage image(int side) const;

private:
    void setFunction(int x, int y, bool dark);
    void drawFunctionPatterns(int version);
    void drawFormatBits(int mask);
    void drawCodewords(const QByteArray &codewords);
    void applyMask(int mask);

    int m_size = 0;
    QList<bool> m_modules;
    QList<bool> m_isFunction;
};

} // namespace lumen
