#include "pages/widget/ImageWidget.h"

#include "pages/global/ModuleContext.h"
#include "pages/ui/ranking/RankingRows.h"

#include "PictureOperations.h"
#include "SandboxServer.h"
#include "support/QStringPrinter.h"
#include "support/core/ChildRun.h"
#include "support/core/HostilePictures.h"
#include "support/core/PeakMemory.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace lumen;

namespace {
SandboxReply picture(const QByteArray &bytes)
{
    SandboxReply reply;
    reply.raw = bytes;
    reply.contentType = "image/png";
    return reply;
}

const char *const endingChild = "ORV_PICTURES_ENDING_CHILD";

// What the program's end does to the module's pictures, told on the error output as it happens.
void tell(const char *what)
{
    std::fprintf(stderr, "%s: %s\n", what, QCoreApplication::instance() ? "application standing" : "application gone");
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

// Pictures a hostile server sends to every reader of a ranking: the declared size decides before decoding, ten
// rows of one address make one request, and what is kept is the shown size alone.
TEST(ImageWidget, servesManyRowsOfOneHugeAvatarFromOneRequestAtTheShownSize)
{
    SandboxServer server;
    ASSERT_NE(server.start(), 0);
    QHash<QString, int> fetched;
    const auto serve = [&](const char *path, QByteArray bytes) {
        server.setHandler(QStringLiteral("GET"), QLatin1String(path), [&fetched, path, bytes](const SandboxRequest &) {
            ++fetched[QLatin1String(path)];
            return picture(bytes);
        });
    };
    serve("/budget.png", PictureOperations::blackPng(8192, 4096, 4096)); // exactly the pixel budget
    serve("/over.png", PictureOperations::blackPng(8193, 4096, 64));
    QNetworkAccessManager network;

    std::vector<std::unique_ptr<ImageWidget>> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back(
            std::make_unique<ImageWidget>(server.baseUrl() + QStringLiteral("/budget.png"), 36, 36, true, &network));
    QSignalSpy last(rows.back().get(), &ImageWidget::finished);
    ASSERT_TRUE(last.wait(20'000));
    for (const auto &row : rows) {
        ASSERT_TRUE(row->hasPicture());
        EXPECT_EQ(row->picture().size(), QSize(36, 36) * row->devicePixelRatio()) << "kept at the shown size";
    }
    EXPECT_EQ(fetched.value(QStringLiteral("/budget.png")), 1) << "one request for ten rows";

    ImageWidget over(server.baseUrl() + QStringLiteral("/over.png"), 36, 36, true, &network);
    QSignalSpy refused(&over, &ImageWidget::finished);
    ASSERT_TRUE(refused.wait(10'000));
    EXPECT_FALSE(refused.first().first().toBool()) << "more pixels declared than the budget";
    EXPECT_FALSE(over.hasPicture());
}

// One user's avatar, a strip of a few bytes declaring millions of pixels, shown on every row of a ranking: each row
// shows it at its own size, and the module never holds more than the strip itself.
TEST(ImageWidget, aRankingOfStripAvatarsHoldsNoMoreThanOneStrip)
{
    SandboxServer server;
    ASSERT_NE(server.start(), 0);
    const struct
    {
        const char *path;
        QByteArray bytes;
        const char *type;
    } strips[] = {
        {"/tall.bmp", HostilePictures::rleBmp(16, 131072), "image/bmp"},
        {"/wide.bmp", HostilePictures::rleBmp(131072, 16), "image/bmp"},
        {"/tall.png", HostilePictures::png(16, 131072), "image/png"},
    };
    for (const auto &strip : strips) {
        server.setHandler(QStringLiteral("GET"), QLatin1String(strip.path),
                          [bytes = strip.bytes, type = strip.type](const SandboxRequest &) {
                              SandboxReply reply = picture(bytes);
                              reply.contentType = type;
                              return reply;
                          });
    }
    QNetworkAccessManager network;
    for (const auto &strip : strips) {
        SCOPED_TRACE(strip.path);
        const PeakMemory peak;
        ASSERT_TRUE(peak.measures());
        QWidget page;
        page.resize(375, 812);
        auto *column = new QVBoxLayout(&page);
        for (int i = 0; i < 10; ++i) {
            RankingProfitModel m;
            m.nickname = QStringLiteral("Trader %1").arg(i + 1);
            m.profilePhoto = server.baseUrl() + QLatin1String(strip.path);
            m.ranking = QString::number(i + 1);
            column->addWidget(
                RankingRows::profitRow(m, i < 3 ? std::optional<QRgb>(0xffd4a017) : std::nullopt, &network));
        }
        page.show();
        const QList<ImageWidget *> avatars = page.findChildren<ImageWidget *>();
        ASSERT_EQ(avatars.size(), 10);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return std::all_of(avatars.begin(), avatars.end(), [](auto *a) { return a->hasPicture(); }); },
            20'000));
        for (const ImageWidget *avatar : avatars)
            EXPECT_EQ(avatar->picture().size(), avatar->size() * avatar->devicePixelRatio());
        // The strip is 2 M pixels; scaled to cover an avatar before the cut it was 7 M.
        EXPECT_LT(peak.growthMb(), 16);
    }
}

// Redirects: followed up to five hops, each asked once, never to another scheme.
TEST(ImageWidget, followsRedirectsOnTheSchemeUpToFiveHops)
{
    SandboxServer server;
    ASSERT_NE(server.start(), 0);
    int hops = 0;
    int pictures = 0;
    const QByteArray small = png();
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/hop"), [&](const SandboxRequest &r) {
        ++hops;
        SandboxReply reply = picture({});
        reply.httpStatus = 302;
        reply.headers = {{"Location", r.query.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded).toUtf8()}};
        return reply;
    });
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/end.png"), [&](const SandboxRequest &) {
        ++pictures;
        return picture(small);
    });
    const auto chain = [&](QString url, int n) {
        for (int i = 0; i < n; ++i)
            url = server.baseUrl() + QStringLiteral("/hop?to=") + QString::fromLatin1(QUrl::toPercentEncoding(url));
        return url;
    };
    struct Case
    {
        const char *label;
        QString url;
        bool loaded;
        int hops;
        int pictures;
    };
    const QString end = server.baseUrl() + QStringLiteral("/end.png");
    const Case cases[] = {
        {"two hops", chain(end + QStringLiteral("?2"), 2), true, 2, 1},
        {"five hops", chain(end + QStringLiteral("?5"), 5), true, 5, 1},
        {"six hops", chain(end + QStringLiteral("?6"), 6), false, 6, 0},
        {"to https", chain(QStringLiteral("https://127.0.0.1:1/end.png"), 1), false, 1, 0},
        {"to a local file", chain(QStringLiteral("file:///etc/hostname"), 2), false, 2, 0},
    };
    QNetworkAccessManager network;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        hops = 0;
        pictures = 0;
        ImageWidget image(c.url, 36, 36, true, &network);
        QSignalSpy done(&image, &ImageWidget::finished);
        ASSERT_TRUE(done.wait(10'000));
        EXPECT_EQ(done.first().first().toBool(), c.loaded);
        EXPECT_EQ(hops, c.hops);
        EXPECT_EQ(pictures, c.pictures);
    }
}

// Two pages showing the same avatar share its one fetch; the page that asked first may close before it lands.
TEST(ImageWidget, aPictureTwoPagesWaitForStillComesWhenTheFirstPageClosesMidFetch)
{
    SandboxServer server;
    ASSERT_NE(server.start(), 0);
    const QByteArray bytes = png();
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/slow.png"), [&](const SandboxRequest &) {
        SandboxReply reply = picture(bytes);
        reply.delayMs = 300;
        return reply;
    });
    const QString url = server.baseUrl() + QStringLiteral("/slow.png");
    const OrvPageHost host{};
    auto first = std::make_unique<ModuleContext>(host, server.baseUrl());
    ModuleContext second(host, server.baseUrl());
    auto closing = std::make_unique<ImageWidget>(url, 36, 36, true, first->pictures());
    ImageWidget staying(url, 36, 36, true, second.pictures());
    QSignalSpy done(&staying, &ImageWidget::finished);
    QTest::qWait(100);
    closing.reset();
    first.reset();
    ASSERT_TRUE(done.wait(10'000));
    EXPECT_TRUE(done.first().first().toBool());
    EXPECT_TRUE(staying.hasPicture());
}

// Run by the next test in a child of this program: a picture is still on its way when the program ends.
TEST(ImageWidget, childEndsWithAPictureOnItsWay)
{
    if (!qEnvironmentVariableIsSet(endingChild))
        GTEST_SKIP() << "runs in the child that thePictureManagerEndsWhileTheApplicationStands starts";
    // A server that takes the request and never answers; it goes with the application.
    auto *silent = new QTcpServer(QCoreApplication::instance());
    ASSERT_TRUE(silent->listen(QHostAddress::LocalHost));
    const auto asked = std::make_shared<bool>(false);
    QObject::connect(silent, &QTcpServer::newConnection, silent, [silent, asked] {
        while (QTcpSocket *socket = silent->nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [asked] { *asked = true; });
    });
    const QString url = QStringLiteral("http://127.0.0.1:%1/avatar.png").arg(silent->serverPort());
    // The page closes; the fetch it started lives on, as one that another page waits on does.
    std::make_unique<ImageWidget>(url, 36, 36, true, ModuleContext::pictures()).reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return *asked; }, 10'000));
    QNetworkAccessManager *pictures = ModuleContext::pictures();
    const QList<QNetworkReply *> replies = pictures->findChildren<QNetworkReply *>();
    ASSERT_EQ(replies.size(), 1);
    QObject::connect(replies.first(), &QNetworkReply::errorOccurred, [](QNetworkReply::NetworkError error) {
        if (error == QNetworkReply::OperationCanceledError)
            tell("picture reply aborted");
    });
    QObject::connect(pictures, &QObject::destroyed, [] { tell("picture manager went"); });
}

// The module's shared picture manager ends while the program's application still stands, its replies aborted first:
// left to the application's own end, its HTTP thread may still hold connections when the program exits.
TEST(ImageWidget, thePictureManagerEndsWhileTheApplicationStands)
{
    const ChildRun child = runChildTest(QStringLiteral("ImageWidget.childEndsWithAPictureOnItsWay"), endingChild);
    ASSERT_TRUE(child.finished);
    EXPECT_TRUE(child.passed) << qPrintable(child.output);
    const QString &output = child.output;
    const qsizetype aborted = output.indexOf(QStringLiteral("picture reply aborted: application standing"));
    const qsizetype went = output.indexOf(QStringLiteral("picture manager went: application standing"));
    EXPECT_GE(aborted, 0) << qPrintable(output);
    EXPECT_GT(went, aborted) << qPrintable(output);
}
