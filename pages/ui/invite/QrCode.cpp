/*
 * Turns bytes into a QR module matrix and paints it as an image. encode() picks the smallest
 * version that fits, packs the bits, adds Reed-Solomon bytes per block and interleaves them. It
 * then draws in a fixed order: function patterns, codewords, mask, format bits. m_isFunction links
 * these steps: setFunction() marks modules there, and the codeword and mask steps leave marked
 * ones alone. Both module lists are stored row by row, at y * m_size + x.
 */
#include "QrCode.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace lumen {

namespace {
// Medium error correction, versions 1 to 10.
constexpr std::array<int, 11> eccPerBlock{0, 10, 16, 26, 18, 24, 16, 18, 22, 22, 26};
// Both tables are indexed by version, so entry 0 is just a filler. A higher version limit in
// encode() needs longer tables.
constexpr std::array<int, 11> blockCount{0, 1, 1, 1, 2, 2, 4, 4, 4, 5, 5};

// Modules left for data and error correction after the function patterns. Version 1 gives (16 +
// 128) * 1 + 64 = 208, or 26 codewords. Alignment patterns are subtracted from version 2 on, and
// the two version blocks of 18 modules from version 7 on.
int rawDataModules(int version)
{
    int result = (16 * version + 128) * version + 64;
    if (version >= 2) {
        const int align = version / 7 + 2;
        result -= (25 * align - 10) * align - 55;
        if (version >= 7)
            result -= 36;
    }
    return result;
}

// Version 1: 26 codewords less 10 for error correction leaves 16. The division drops leftover
// modules that don't fill a byte.
int dataCodewords(int version)
{
    return rawDataModules(version) / 8 - eccPerBlock[version] * blockCount[version];
}

// Product in GF(256), working from the top bit of y down: z is doubled, reduced by 0x11D when it
// overflows eight bits, then x is added by XOR. For example, 0x80 times 2 gives 0x100 ^ 0x11D =
// 0x1D.
quint8 multiply(quint8 x, quint8 y)
{
    int z = 0;
    for (int i = 7; i >= 0; --i) {
        z = (z << 1) ^ ((z >> 7) * 0x11D);
        z ^= ((y >> i) & 1) * x;
    }
    return quint8(z);
}

// Generator polynomial, the product of (x + 2^i) for i below degree, with coefficients from high
// to low and the leading 1 left out. Degree 2 goes from [0, 1] to [1, 1] to [3, 2], meaning x² +
// 3x + 2. The degree must be at least 1.
QByteArray divisor(int degree)
{
    QByteArray result(degree, 0);
    result[degree - 1] = 1;
    quint8 root = 1;
    for (int i = 0; i < degree; ++i) {
        for (int j = 0; j < degree; ++j) {
            result[j] = char(multiply(quint8(result[j]), root));
            if (j + 1 < degree)
                result[j] = char(result[j] ^ result[j + 1]);
        }
        root = multiply(root, 0x02);
    }
    return result;
}

// Polynomial long division done as a shift register: each byte is combined with the front, the
// register moves up one place, and the divisor times that factor is XORed in. What remains are the
// block's error correction bytes, as many as div has.
QByteArray remainder(const QByteArray &data, const QByteArray &div)
{
    QByteArray result(div.size(), 0);
    for (char b : data) {
        const quint8 factor = quint8(b) ^ quint8(result[0]);
        result.remove(0, 1);
        result.append(char(0));
        for (int i = 0; i < div.size(); ++i)
            result[i] = char(quint8(result[i]) ^ multiply(quint8(div[i]), factor));
    }
    return result;
}

// Centre coordinates, used for both axes. Version 7, size 45: count 3 and step 35 / 4 * 2 = 16
// give 38, then 22. Inserting at index 1 keeps the list ascending behind the fixed 6: [6, 22, 38].
QList<int> alignmentPositions(int version, int size)
{
    if (version == 1)
        return {};
    const int count = version / 7 + 2;
    const int step = (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
    QList<int> result{6};
    for (int pos = size - 7; result.size() < count; pos -= step)
        result.insert(1, pos);
    return result;
}
} // namespace

void QrCode::setFunction(int x, int y, bool dark)
{
    m_modules[y * m_size + x] = dark;
    m_isFunction[y * m_size + x] = true;
}

void QrCode::drawFunctionPatterns(int version)
{
    // Timing lines come first, since the finder patterns drawn next must overwrite their ends.
    for (int i = 0; i < m_size; ++i) {
        setFunction(6, i, i % 2 == 0);
        setFunction(i, 6, i % 2 == 0);
    }
    // A radius of 4 covers the 7-module finder and its light separator, the ring at distance 4.
    // The part of that ring outside the symbol is skipped.
    for (const auto &[cx, cy] : {std::pair{3, 3}, std::pair{m_size - 4, 3}, std::pair{3, m_size - 4}}) {
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const int dist = std::max(std::abs(dx), std::abs(dy));
                const int x = cx + dx;
                const int y = cy + dy;
                if (x >= 0 && x < m_size && y >= 0 && y < m_size)
                    setFunction(x, y, dist != 2 && dist != 4);
            }
        }
    }
    const QList<int> align = alignmentPositions(version, m_size);
    for (int i = 0; i < align.size(); ++i) {
        for (int j = 0; j < align.size(); ++j) {
            // These three corners already hold finder patterns.
            if ((i == 0 && j == 0) || (i == 0 && j == align.size() - 1) || (i == align.size() - 1 && j == 0))
                continue;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx)
                    setFunction(align[i] + dx, align[j] + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
            }
        }
    }
    // The mask value doesn't matter yet: this call reserves the format modules, so that
    // drawCodewords() doesn't put data there.
    drawFormatBits(0);
    if (version >= 7) {
        // Twelve check bits follow the six version bits; the 18 bits are placed twice, mirrored
        // across the diagonal.
        int rem = version;
        for (int i = 0; i < 12; ++i)
            rem = (rem << 1) ^ ((rem >> 11) * 0x1F25);
        const long bits = long(version) << 12 | rem;
        for (int i = 0; i < 18; ++i) {
            const bool bit = (bits >> i) & 1;
            const int a = m_size - 11 + i % 3;
            const int b = i / 3;
            setFunction(a, b, bit);
            setFunction(b, a, bit);
        }
    }
}

void QrCode::drawFormatBits(int mask)
{
    const int data = (0 << 3) | mask; // medium error correction
    int rem = data;
    // Ten check bits by polynomial division, then a fixed XOR. With mask 0 both data and remainder
    // are 0, so the bits are exactly 0x5412 rather than a blank strip.
    for (int i = 0; i < 10; ++i)
        rem = (rem << 1) ^ ((rem >> 9) * 0x537);
    const int bits = (data << 10 | rem) ^ 0x5412;
    const auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };
    // The first copy bends around the top left finder and jumps over row 6 and column 6, which
    // belong to the timing lines. The second is split between the top right and bottom left
    // finders.
    for (int i = 0; i <= 5; ++i)
        setFunction(8, i, bit(i));
    setFunction(8, 7, bit(6));
    setFunction(8, 8, bit(7));
    setFunction(7, 8, bit(8));
    for (int i = 9; i < 15; ++i)
        setFunction(14 - i, 8, bit(i));
    for (int i = 0; i < 8; ++i)
        setFunction(m_size - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i)
        setFunction(8, m_size - 15 + i, bit(i));
    setFunction(8, m_size - 8, true);
}

void QrCode::drawCodewords(const QByteArray &codewords)
{
    qsizetype i = 0;
    // Walks column pairs from the right, alternating up and down, starting upward because the size
    // is always 4n + 1. Column 6 is timing, so the pair there moves to 5. Modules left when the
    // bits run out stay light; version 2 has 359 places for 352 bits.
    for (int right = m_size - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5;
        for (int vert = 0; vert < m_size; ++vert) {
            for (int j = 0; j < 2; ++j) {
                const int x = right - j;
                const bool upward = ((right + 1) & 2) == 0;
                const int y = upward ? m_size - 1 - vert : vert;
                if (!m_isFunction[y * m_size + x] && i < codewords.size() * 8) {
                    m_modules[y * m_size + x] = ((quint8(codewords[i >> 3]) >> (7 - (i & 7))) & 1) != 0;
                    ++i;
                }
            }
        }
    }
}

// Function modules keep their colour, as a reader must find them before it knows the mask.
void QrCode::applyMask(int mask)
{
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            bool invert = false;
            switch (mask) {
            case 0:
                invert = (x + y) % 2 == 0;
                break;
            default:
                invert = y % 2 == 0;
                break;
            }
            if (invert && !m_isFunction[y * m_size + x])
                m_modules[y * m_size + x] = !m_modules[y * m_size + x];
        }
    }
}

QrCode QrCode::encode(const QByteArray &text)
{
    QrCode qr;
    int version = 1;
    for (; version <= 10; ++version) {
        // The length field grows to 16 bits at version 10, so the fit is checked with the width of
        // each version.
        const int countBits = version <= 9 ? 8 : 16;
        if (4 + countBits + text.size() * 8 <= dataCodewords(version) * 8)
            break;
    }
    if (version > 10)
        return qr;

    // Byte mode: mode, count, the bytes, a terminator, then pad bytes.
    QList<bool> bits;
    const auto append = [&bits](int value, int length) {
        for (int i = length - 1; i >= 0; --i)
            bits.append(((value >> i) & 1) != 0);
    };
    const int capacity = dataCodewords(version) * 8;
    append(0b0100, 4);
    append(int(text.size()), version <= 9 ? 8 : 16);
    for (char c : text)
        append(quint8(c), 8);
    // Header and bytes end four bits into a byte, so the terminator completes it. Pad bytes then
    // alternate 0xEC and 0x11 up to the capacity.
    append(0, std::min(4, int(capacity - bits.size())));
    append(0, int((8 - bits.size() % 8) % 8));
    for (quint8 pad = 0xEC; bits.size() < capacity; pad ^= 0xEC ^ 0x11)
        append(pad, 8);
    QByteArray data(bits.size() / 8, 0);
    for (qsizetype i = 0; i < bits.size(); ++i) {
        if (bits[i])
            data[i >> 3] = char(quint8(data[i >> 3]) | (1 << (7 - (i & 7))));
    }

    // Error correction per block, then interleaved.
    const int blocks = blockCount[version];
    const int eccLen = eccPerBlock[version];
    const int raw = rawDataModules(version) / 8;
    // Blocks may differ by one data byte, short ones first. Version 10 has 346 codewords in 5
    // blocks: four with 43 data bytes and one with 44, each plus 26 for error correction.
    const int shortBlocks = blocks - raw % blocks;
    const int shortLen = raw / blocks;
    const QByteArray div = divisor(eccLen);
    QList<QByteArray> dataBlocks;
    QList<QByteArray> eccBlocks;
    for (int i = 0, k = 0; i < blocks; ++i) {
        const int len = shortLen - eccLen + (i < shortBlocks ? 0 : 1);
        const QByteArray block = data.mid(k, len);
        k += len;
        dataBlocks.append(block);
        eccBlocks.append(remainder(block, div));
    }
    QByteArray codewords;
    // The bound is inclusive to reach the extra byte of the long blocks; the size test skips the
    // short ones there.
    for (int i = 0; i <= shortLen - eccLen; ++i) {
        for (const QByteArray &block : dataBlocks) {
            if (i < block.size())
                codewords.append(block[i]);
        }
    }
    for (int i = 0; i < eccLen; ++i) {
        for (const QByteArray &block : eccBlocks)
            codewords.append(block[i]);
    }

    qr.m_size = version * 4 + 17;
    qr.m_modules = QList<bool>(qr.m_size * qr.m_size, false);
    qr.m_isFunction = QList<bool>(qr.m_size * qr.m_size, false);
    qr.drawFunctionPatterns(version);
    qr.drawCodewords(codewords);
    // The mask number here and in drawFormatBits() must agree, or a reader would undo the wrong
    // pattern.
    qr.applyMask(0);
    qr.drawFormatBits(0);
    return qr;
}

QImage QrCode::image(int side) const
{
    if (m_size == 0)
        return {};
    const int total = m_size + 8;
    // Whole pixels keep the modules sharp. The scale never falls below 1, so a side smaller than
    // total still gives an image of total pixels.
    const int scale = std::max(1, side / total);
    QImage out(total * scale, total * scale, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            if (module(x, y))
                p.fillRect((x + 4) * scale, (y + 4) * scale, scale, scale, Qt::black);
        }
    }
    return out;
}

} // namespace lumen
