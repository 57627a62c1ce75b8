#include "pages/widget/ImageWidget.h"

#include "SandboxServer.h"
#include "support/QStringPrinter.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumen;

namespace {
SandboxReply picture(const QByteArray &bytes)
{
    SandboxReply reply;
    reply.raw = bytes;
    reply.contentType = "image/png";
    return reply;
}

QByteArray png()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

TEST(ImageWidget, fetchesOnlyHttpPicturesWithinTheCap)
{
    SandboxServer server;
    ASSERT_NE(server.start(), 0);
    int fetched = 0;
    const QByteArray small = png();
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/a.png"), [&](const SandboxRequest &) {
        ++fetched;
        return picture(small);
    });
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/broken.png"), [&](const SandboxRequest &) {
        ++fetched;
        return picture(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'z'));
    });
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/huge.png"), [&](const SandboxRequest &) {
        ++fetched;
        return picture(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(ImageWidget::maxBytes + 1024, '\0'));
    });
    QNetworkAccessManager network;
    struct Case
    {
        const char *label;
        QString url;
        bool loaded;
    };
    const Case cases[] = {
        {"a picture", server.baseUrl() + QStringLiteral("/a.png"), true},
        {"not a picture", server.baseUrl() + QStringLiteral("/broken.png"), false},
        {"over the cap", server.baseUrl() + QStringLiteral("/huge.png"), false},
        {"empty address", QString(), false},
        {"a local file", QStringLiteral("file:///etc/hostname"), false},
        {"a data address", QStringLiteral("data:image/png;base64,AAAA"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ImageWidget image(c.url, 36, 36, true, &network);
        QSignalSpy done(&image, &ImageWidget::finished);
        ASSERT_TRUE(done.wait(10'000));
        EXPECT_EQ(done.first().first().toBool(), c.loaded);
        EXPECT_EQ(image.hasPicture(), c.loaded);
    }
    EXPECT_EQ(fetched, 3) << "only the http addresses reached the network";
}
