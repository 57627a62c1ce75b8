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

QByteArray typeOf(const QString &name)
{
    return name.endsWith(QLatin1String(".jpg")) ? QByteArrayLiteral("image/jpeg") : QByteArrayLiteral("image/png");
}
} // namespace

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
    const QByteArray slowBytes = slowSource.open(QIODevice::ReadOnly) ? slowSource.readAll() : QByteArray();
    server.setHandler(QStringLiteral("GET"), root + QStringLiteral("slow.png"), [slowBytes](const SandboxRequest &r) {
        SandboxReply reply = picture(slowBytes, "image/png");
        bool ok = false;
        const int ms = r.query.queryItemValue(QStringLiteral("ms")).toInt(&ok);
        reply.delayMs = ok ? ms : 2000;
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
    server.setHandler(QStringLiteral("GET"), root + QStringLiteral("redirect"), [](const SandboxRequest &r) {
        SandboxReply reply = picture({}, "text/plain");
        reply.httpStatus = 302;
        reply.headers = {{"Location", r.query.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded).toUtf8()}};
        return reply;
    });
}
