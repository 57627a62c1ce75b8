// Writes the sandbox's short video clip: Motion-JPEG frames in an AVI file, drawn here so that the build needs no
// encoder. Usage: make_clip OUTPUT_FILE
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;
constexpr int kFps = 10;
// 30 frames at 10 a second make a clip of 3 seconds.
constexpr int kFrames = 30;

// RIFF numbers are little-endian whatever the machine: 160 is written as A0 00 00 00.
void u32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}
void u16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}
// A chunk is a four-letter id, the size and the data, padded to an even length. The size leaves
// the padding out: 5 bytes of data are written with size 5 and take 8 + 5 + 1 = 14.
QByteArray chunk(const char *id, const QByteArray &data)
{
    QByteArray out(id, 4);
    u32(out, quint32(data.size()));
    out += data;
    if (data.size() % 2)
        out.append('\0');
    return out;
}
// A list is a chunk whose data begins with its type, so its size counts those 4 letters.
QByteArray list(const char *type, const QByteArray &data)
{
    return chunk("LIST", QByteArray(type, 4) + data);
}

QByteArray frame(int index)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(0x2A, 0x31, 0x4D));
    QPainter painter(&image);
    // The block crosses the whole picture: its left edge is at 0 in frame 0, at 72 in frame 15 and
    // at 140 in frame 29, where its right side meets the border at 160.
    painter.fillRect(QRect(index * (kWidth - 20) / (kFrames - 1), 30, 20, 30), QColor(0xFF, 0x95, 0x00));
    // A tick per second along the top, so a frame shows where it is.
    for (int second = 0; second <= index / kFps; ++second)
        painter.fillRect(QRect(8 + second * 14, 8, 10, 10), Qt::white);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 70);
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: make_clip OUTPUT_FILE" << Qt::endl;
        return 2;
    }
    // All frames are encoded before any header is written, because the headers hold the size of
    // the largest.
    QList<QByteArray> frames;
    quint32 largest = 0;
    for (int i = 0; i < kFrames; ++i) {
        frames.append(frame(i));
        largest = std::max(largest, quint32(frames.last().size()));
    }

    QByteArray avih;
    // Microseconds per frame, 100000 here.
    u32(avih, 1000000 / kFps);
    u32(avih, largest * kFps);
    u32(avih, 0);
    u32(avih, 0x10); // has an index
    u32(avih, kFrames);
    u32(avih, 0);
    u32(avih, 1);
    u32(avih, largest);
    u32(avih, kWidth);
    u32(avih, kHeight);
    for (int i = 0; i < 4; ++i)
        u32(avih, 0);

    QByteArray strh("vidsMJPG", 8);
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    u32(strh, 0);
    // Scale and rate: the rate divided by the scale gives frames per second, 10 / 1.
    u32(strh, 1);
    u32(strh, kFps);
    u32(strh, 0);
    u32(strh, kFrames);
    u32(strh, largest);
    u32(strh, 0xFFFFFFFF);
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    u16(strh, kWidth);
    u16(strh, kHeight);

    QByteArray strf;
    // The length of this format header itself, 40 bytes with the four zeros at its end.
    u32(strf, 40);
    u32(strf, kWidth);
    u32(strf, kHeight);
    u16(strf, 1);
    u16(strf, 24);
    strf += QByteArray("MJPG", 4);
    u32(strf, kWidth * kHeight * 3);
    for (int i = 0; i < 4; ++i)
        u32(strf, 0);

    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi;
    QByteArray index;
    for (const QByteArray &f : frames) {
        index += QByteArray("00dc", 4);
        u32(index, 0x10);                     // key frame
        // Taken before the frame is appended, so it points at the frame's own chunk. The first is
        // at 4; after a frame of 1000 bytes the next is at 4 + 1008 = 1012.
        u32(index, quint32(4 + movi.size())); // from the "movi" tag
        u32(index, quint32(f.size()));
        movi += chunk("00dc", f);
    }
    const QByteArray body = QByteArray("AVI ", 4) + hdrl + list("movi", movi) + chunk("idx1", index);
    QByteArray riff("RIFF", 4);
    // Counts all that follows this field, so the file is 8 bytes longer than the number.
    u32(riff, quint32(body.size()));
    riff += body;

    QFile out(app.arguments().at(1));
    QDir().mkpath(QFileInfo(out).absolutePath());
    // A short write counts as failure too. The exit code is 1 here and 2 for wrong arguments, so a
    // build step can tell them apart.
    if (!out.open(QIODevice::WriteOnly) || out.write(riff) != riff.size()) {
        QTextStream(stderr) << "make_clip: cannot write " << out.fileName() << Qt::endl;
        return 1;
    }
    return 0;
}
