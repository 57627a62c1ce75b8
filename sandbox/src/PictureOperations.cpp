/*
 * Registers GET handlers that serve the image resources built into the program, then adds
 * addresses that answer slowly, with damaged or oversized data, or with a redirect. Picture bytes
 * are read or built during install and captured by the handlers, except for the broken and huge
 * ones, which are made on each request. The small helpers at the top assemble PNG chunks for
 * blackPng, which supplies the picture that declares far more pixels than it carries.
 */
#include "PictureOperations.h"

#include "SandboxServer.h"

#include <QDirIterator>
#include <QFile>

namespace {
SandboxReply picture(const QByteArray &bytes, const QByteArray &type)
{
    SandboxReply reply;
    reply.raw = bytes;
    reply.contentType = type;
    reply.headers.append(std::pair<QByteArray, QByteArray>("Cache-Control", "max-age=86400"));
    return reply;
}

// The CRC-32 that PNG requires, worked out bit by bit. Subtracting the low bit from zero gives a
// mask of all ones or all zeros, so the polynomial is applied only when that bit is set.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

// The length counts the data alone, while the checksum covers the type as well; a decoder rejects
// chunks that mix these up.
QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    return bigEndian(quint32(data.size())) + body + bigEndian(crc32(body));
}

QByteArray typeOf(const QString &name)
{
    return name.endsWith(QLatin1String(".jpg")) ? QByteArrayLiteral("image/jpeg") : QByteArrayLiteral("image/png");
}
} // namespace

QByteArray PictureOperations::blackPng(int width, int height, int rows)
{
    // Bit depth 1, grey, no interlace; each row is a filter byte and (width + 7) / 8 bytes of zeros.
    const QByteArray header =
        bigEndian(quint32(width)) + bigEndian(quint32(height)) + QByteArray("\x01\x00\x00\x00\x00", 5);
    // A width of 30000 takes 3750 bytes plus the filter byte, so 64 rows make 240,064 bytes before
    // compression. Widening rows first keeps the product from overflowing int.
    const QByteArray raw(qsizetype(rows) * (1 + (width + 7) / 8), '\0');
    const QByteArray zlib = qCompress(raw, 9).mid(4); // without Qt's length prefix: a zlib stream
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", {});
}

void PictureOperations::install(SandboxServer &server)
{
    const QString root = QLatin1String(Root);
    QDirIterator it(QStringLiteral(":/sandbox/images"), QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        const QString name = it.fileName();
        server.setHandler(QStringLiteral("GET"), root + name,
                          [bytes, type = typeOf(name)](const SandboxRequest &) { return picture(bytes, type); });
    }

    QFile slowSource(QStringLiteral(":/sandbox/images/photo-64.png"));
    // If the resource cannot be opened, the address still answers, with an empty body.
    const QByteArray slowBytes = slowSource.open(QIODevice::ReadOnly) ? slowSource.readAll() : QByteArray();
    server.setHandler(QStringLiteral("GET"), root + QStringLiteral("slow.png"),
                      {WireInput::Param::integer(QStringLiteral("ms"), 0, 60'000, 2000)},
                      [slowBytes](const SandboxRequest &r) {
                          SandboxReply reply = picture(slowBytes, "image/png");
                          // The delay travels with the reply; the handler itself does not wait.
                          reply.delayMs = int(r.integer(QStringLiteral("ms")));
                          return reply;
                      });
    // A picture's signature over bytes that decode to nothing.
    server.setHandler(QStringLiteral("GET"), root + QStringLiteral("broken.png"), [](const SandboxRequest &) {
        return picture(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(512, '\x5a'), "image/png");
    });
    server.setHandler(QStringLiteral("GET"), root + QStringLiteral("huge.png"), [](const SandboxRequest &) {
        return picture(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(PictureOperations::HugeBytes, '\0'),
                       "image/png");
    });
    // Built once here, so requests share the compressed bytes.
    const QByteArray bomb = blackPng(30000, 30000, 64);
    server.setHandler(QStringLiteral("GET"), root + QStringLiteral("pixel-bomb.png"),
                      [bomb](const SandboxRequest &) { return picture(bomb, "image/png"); });
    server.setHandler(QStringLiteral("GET"), root + QStringLiteral("redirect"), [](const SandboxRequest &r) {
        SandboxReply reply = picture({}, "text/plain");
        reply.httpStatus = 302;
        // Assigning the list drops the day-long cache header that picture added, leaving only
        // Location.
        reply.headers = {{"Location", r.query.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded).toUtf8()}};
        return reply;
    });
}
