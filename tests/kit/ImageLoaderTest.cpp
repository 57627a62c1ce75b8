/*
 * Checks what ImageLoader fetches, joins, caches, refuses, scales down and clears, and how
 * ImageView shows the outcome. The fixture starts a local server, gives each loader the same
 * temporary folder and installs the loader as the shared one, which the views then use without
 * being handed it. Tests ask through loadNow() or a view, wait on the event loop, and compare the
 * server's request log with what they expect: the log is what tells a cached picture from a
 * fetched one. Restarting the loader empties memory but keeps the folder, which separates the two
 * caches.
 */
#include "base/view/image/ImageLoader.h"
#include "PictureOperations.h"
#include "SandboxServer.h"
#include "base/KitTestSupport.h"
#include "base/view/image/ImageView.h"
#include "support/core/PeakMemory.h"

#include <QBuffer>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The pictures come from a fresh broker; each loader of a test shares one cache folder, as restarts of the app do.
class ImageLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 asks for any free port, so runs side by side do not collide. A zero result stops
        // the test before an address is built on it.
        ASSERT_NE(server.start(0), 0);
        ASSERT_TRUE(cacheDir.isValid());
        restart();
    }
    void TearDown() override { loader.reset(); }

    // The options come by value because the folder in them is overwritten: a test can choose
    // limits and timeouts, but every loader ends up on the same folder.
    void restart(ImageLoader::Options options = {})
    {
        // The old loader is destroyed before the new one is made, so the two never work on the
        // folder at the same time.
        loader.reset();
        options.cacheFolder = cacheDir.path();
        loader = std::make_unique<ImageLoader>(options);
        ImageLoader::setShared(loader.get());
    }
    // The name is appended unchanged, so a query in it stays a query. An address nested inside a
    // query has to be percent-encoded by the caller.
    QString address(const QString &name) const
    {
        return server.baseUrl() + QLatin1String(PictureOperations::Root) + name;
    }
    // Requests the broker answered for that path.
    int requests(const QString &name) const
    {
        // The query is cut off first, so "slow.png?ms=300" and "slow.png?ms=3000" count as the
        // same path. The space searched for after the path keeps it from matching longer paths
        // that merely begin with it.
        const QString path = QLatin1String(PictureOperations::Root) + name.section(u'?', 0, 0);
        return int(server.requestLog().filter(QStringLiteral("GET ") + path + u' ').size());
    }
    // Turns the callback into a return value by running the event loop until a result is there. A
    // timeout fails the test and gives a null picture with Failure::Network, so callers never read
    // an empty optional. The callback writes to a local variable, which is why receiver is local
    // too: once it is gone, the loader may not call back.
    ImageLoader::Result loadNow(const QString &url, int timeoutMs = 5000)
    {
        std::optional<ImageLoader::Result> result;
        QObject receiver;
        loader->load(QUrl(url), &receiver, [&](const ImageLoader::Result &r) { result = r; });
        EXPECT_TRUE(waitFor([&] { return result.has_value(); }, timeoutMs)) << qPrintable(url);
        return result.value_or(ImageLoader::Result{QImage(), ImageLoader::Failure::Network});
    }

    SandboxServer server;
    QTemporaryDir cacheDir;
    std::unique_ptr<ImageLoader> loader;
};

TEST_F(ImageLoaderTest, APictureLoadedOnceComesFromDiskAfterARestart)
{
    const ImageLoader::Result first = loadNow(address(QStringLiteral("avatar-1.jpg")));
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.image.size(), QSize(160, 160));
    EXPECT_EQ(requests(QStringLiteral("avatar-1.jpg")), 1);

    restart();
    // cached() answers from memory only: it is null here although the load on the next line finds
    // the picture on disk.
    EXPECT_TRUE(loader->cached(QUrl(address(QStringLiteral("avatar-1.jpg")))).isNull()) << "memory starts empty";
    const ImageLoader::Result again = loadNow(address(QStringLiteral("avatar-1.jpg")));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.image.size(), QSize(160, 160));
    EXPECT_EQ(requests(QStringLiteral("avatar-1.jpg")), 1) << "the second start read the disk, not the broker";
}

TEST_F(ImageLoaderTest, TwentyViewsOfOneAddressMakeOneRequest)
{
    const QString url = address(QStringLiteral("banner-1.jpg"));
    std::vector<std::unique_ptr<ImageView>> views;
    // All twenty ask before the event loop runs again, so no answer can arrive in between. The
    // loads really overlap, and one request proves that they were joined, not that later views
    // found a cached picture.
    for (int i = 0; i < 20; ++i) {
        views.push_back(std::make_unique<ImageView>());
        views.back()->setImageUrl(url);
        EXPECT_TRUE(views.back()->isLoading());
    }
    WAIT_TRUE(std::all_of(views.begin(), views.end(), [](const auto &v) { return !v->image().isNull(); }));
    EXPECT_EQ(requests(QStringLiteral("banner-1.jpg")), 1);

    // A view that asks later shows the decoded picture at once.
    ImageView late;
    // No event is processed between this call and the checks, so the picture has to be set before
    // setImageUrl() returns.
    late.setImageUrl(url);
    EXPECT_FALSE(late.isLoading());
    EXPECT_EQ(late.image().size(), QSize(750, 300));
    EXPECT_EQ(requests(QStringLiteral("banner-1.jpg")), 1);
}

TEST_F(ImageLoaderTest, DensePicturesKeepTheirPointSize)
{
    ImageView icon;
    icon.setImageUrl(address(QStringLiteral("icon-card@2x.png")));
    WAIT_TRUE(!icon.image().isNull());
    // The picture's size counts pixels and the size hint counts points: 96 pixels at a ratio of 2
    // make 48 points.
    EXPECT_EQ(icon.image().size(), QSize(96, 96));
    EXPECT_EQ(icon.image().devicePixelRatio(), 2.0);
    EXPECT_EQ(icon.sizeHint(), QSize(48, 48));
}

TEST(ImageLoaderScaleTest, TheDensityComesFromTheFileNamesEndOnly)
{
    const struct
    {
        const char *address;
        qreal scale;
    } cases[] = {
        {"https://cdn.test/a/banner@2x.png", 2},
        {"https://cdn.test/a/banner@3x.jpeg?v=7#top", 3},
        {"https://cdn.test/a/banner@3x", 3},
        {"https://cdn.test/a/me@home@2x.webp", 2},
        {"https://cdn.test/a/banner.png", 1},
        {"https://cdn.test/a/banner@4x.png", 1},
        {"https://cdn.test/a/banner@2x.", 1},
        {"https://cdn.test/a/banner@2x.png.bak~", 1},
        {"https://cdn.test/a/banner@2x-dark.png", 1},
        {"https://cdn.test/a/banner@2X.png", 1},
        {"https://cdn.test/a@2x/banner.png", 1},
        {"https://cdn.test/a/banner@2x.p%C3%A9g", 1},
        {"https://cdn.test/a/@2", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImageLoader::scaleOf(QUrl(QString::fromLatin1(c.address))), c.scale) << c.address;
}

// Addresses the loader must not show a picture for, each with the reason the asker hears.
TEST_F(ImageLoaderTest, BadAddressesEndInThePlaceholder)
{
    struct Case
    {
        const char *label;
        QString url;
        ImageLoader::Failure failure;
        QString path; // requests that must reach the broker (none when empty)
    };
    const Case cases[] = {
        {"not a picture", address(QStringLiteral("broken.png")), ImageLoader::Failure::Undecodable,
         QStringLiteral("broken.png")},
        {"30 MB picture", address(QStringLiteral("huge.png")), ImageLoader::Failure::TooLarge,
         QStringLiteral("huge.png")},
        {"no server", QStringLiteral("http://127.0.0.1:1/a.png"), ImageLoader::Failure::Network, {}},
        {"file address", QStringLiteral("file:///etc/hostname"), ImageLoader::Failure::Refused, {}},
        {"data address", QStringLiteral("data:image/png;base64,iVBORw0KGgo="), ImageLoader::Failure::Refused, {}},
        {"ftp address", QStringLiteral("ftp://127.0.0.1/a.png"), ImageLoader::Failure::Refused, {}},
        {"redirect to a file", address(QStringLiteral("redirect?to=file:///etc/hostname")),
         ImageLoader::Failure::Refused, QStringLiteral("redirect")},
        {"redirect to https", address(QStringLiteral("redirect?to=https://127.0.0.1:1/a.png")),
         ImageLoader::Failure::Refused, QStringLiteral("redirect")},
    };
    const QPixmap placeholder = [] {
        QPixmap p(10, 10);
        p.fill(Qt::red);
        return p;
    }();
    // Every row is asked twice, first through the loader for the exact reason, then through a
    // view, which must stop loading and keep the placeholder's 10 x 10 size hint.
    for (const Case &c : cases) {
        // The count is taken anew for each row because two rows share the "redirect" path: the
        // second of them starts at 2, not 0.
        const int before = c.path.isEmpty() ? 0 : requests(c.path);
        const ImageLoader::Result result = loadNow(c.url);
        // Compared as int so that a mismatch prints as plain numbers.
        EXPECT_EQ(int(result.failure), int(c.failure)) << c.label;
        EXPECT_TRUE(result.image.isNull()) << c.label;
        if (!c.path.isEmpty()) {
            EXPECT_EQ(requests(c.path), before + 1) << c.label;
        }

        ImageView view;
        QSignalSpy finished(&view, &ImageView::loadFinished);
        view.setImageUrl(c.url, placeholder);
        EXPECT_TRUE(waitFor([&] { return !view.isLoading(); }, 5000)) << c.label;
        EXPECT_TRUE(view.image().isNull()) << c.label;
        EXPECT_EQ(view.sizeHint(), QSize(10, 10)) << c.label << ": the placeholder stays";
    }
    // One request came from loadNow() and one from the view: a refusal is not remembered, so the
    // next asker fetches again.
    EXPECT_EQ(requests(QStringLiteral("huge.png")), 2);

    // A redirect within the scheme is followed.
    const QString same = address(QStringLiteral("redirect?to=")) +
                         QString::fromLatin1(QUrl::toPercentEncoding(address(QStringLiteral("avatar-2.jpg"))));
    EXPECT_TRUE(loadNow(same).ok());
}

// A chain of redirects ending at target: each hop is the broker's "redirect" asking for the next.
QString chain(const QString &redirect, const QString &target, int hops)
{
    // Built from the target outwards. Each round encodes everything so far, so the inner address
    // with its own "&hop=" stays one value of the outer "to=". With two hops, round 0 wraps the
    // target and adds hop=0, round 1 wraps that and adds hop=1; the loader therefore asks hop=1
    // first. Zero hops return the target itself.
    QString url = target;
    for (int i = 0; i < hops; ++i)
        url = redirect + QString::fromLatin1(QUrl::toPercentEncoding(url)) + QStringLiteral("&hop=%1").arg(i);
    return url;
}

// Redirects are followed by the loader, each hop asked once, up to five; none may leave the scheme.
TEST_F(ImageLoaderTest, RedirectChainsAreFollowedHopByHopUpToFive)
{
    const QString redirect = address(QStringLiteral("redirect?to="));
    const QString picture = address(QStringLiteral("avatar-2.jpg"));
    struct Case
    {
        const char *label;
        QString url;
        ImageLoader::Failure failure;
        int redirects; // requests of the redirect path
        int pictures;  // requests of the picture at the end
    };
    // The limit applies to following, not to asking: with six hops the sixth redirect is still
    // requested, but its answer is refused, so the picture count stays 0. In the relative row %3F
    // decodes to "?", so the server names "avatar-2.jpg?r", which is resolved against the
    // redirect's own address. Each row has its own address, and the picture is fetched again for
    // each one although the rows share a loader.
    const Case cases[] = {
        {"one hop", chain(redirect, picture, 1), ImageLoader::Failure::None, 1, 1},
        {"two hops", chain(redirect, picture, 2), ImageLoader::Failure::None, 2, 1},
        {"five hops", chain(redirect, picture, 5), ImageLoader::Failure::None, 5, 1},
        {"six hops", chain(redirect, picture, 6), ImageLoader::Failure::Refused, 6, 0},
        {"relative location", redirect + QStringLiteral("avatar-2.jpg%3Fr"), ImageLoader::Failure::None, 1, 1},
        {"second hop to https", chain(redirect, QStringLiteral("https://127.0.0.1:1/a.png"), 2),
         ImageLoader::Failure::Refused, 2, 0},
        {"third hop to a file", chain(redirect, QStringLiteral("file:///etc/hostname"), 3),
         ImageLoader::Failure::Refused, 3, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The log grows over all rows, so each row is judged by the difference from these two
        // readings.
        const int redirects = requests(QStringLiteral("redirect"));
        const int pictures = requests(QStringLiteral("avatar-2.jpg"));
        const ImageLoader::Result result = loadNow(c.url);
        EXPECT_EQ(int(result.failure), int(c.failure));
        EXPECT_EQ(result.image.isNull(), c.failure != ImageLoader::Failure::None);
        EXPECT_EQ(requests(QStringLiteral("redirect")) - redirects, c.redirects);
        EXPECT_EQ(requests(QStringLiteral("avatar-2.jpg")) - pictures, c.pictures);
    }
}

TEST_F(ImageLoaderTest, ASlowPictureShowsThePlaceholderUntilItArrivesOrTimesOut)
{
    QPixmap placeholder(12, 12);
    placeholder.fill(Qt::gray);
    ImageView view;
    view.setImageUrl(address(QStringLiteral("slow.png?ms=300")), placeholder);
    // One turn of the event loop lets the load get under way, while the answer is still about 300
    // ms off.
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.isLoading());
    EXPECT_TRUE(view.image().isNull());
    EXPECT_EQ(view.sizeHint(), QSize(12, 12));
    WAIT_TRUE(!view.image().isNull());
    EXPECT_EQ(view.image().size(), QSize(64, 64));

    ImageLoader::Options quick;
    // The 200 ms limit ends a transfer that needs 3000 ms, long before loadNow() itself gives up
    // at 5000 ms. The other query makes this a new address, so the picture loaded above cannot
    // answer it.
    quick.transferTimeoutMs = 200;
    restart(quick);
    const ImageLoader::Result late = loadNow(address(QStringLiteral("slow.png?ms=3000")));
    EXPECT_EQ(int(late.failure), int(ImageLoader::Failure::Network));
}

TEST_F(ImageLoaderTest, AViewThatGoesAwayIsNeverCalledBackAndCancelsNothingShared)
{
    const QString slow = address(QStringLiteral("slow.png?ms=300"));
    bool calledGone = false;
    auto gone = std::make_unique<QObject>();
    // Three askers share this address: a bare receiver, a view about to be destroyed and a view
    // that stays. Losing the first two must not abort the transfer the third is waiting for.
    loader->load(QUrl(slow), gone.get(), [&](const ImageLoader::Result &) { calledGone = true; });
    auto leaving = std::make_unique<ImageView>();
    leaving->setImageUrl(slow);
    ImageView staying;
    staying.setImageUrl(slow);
    gone.reset();
    leaving.reset();
    WAIT_TRUE(!staying.image().isNull());
    // Checked only once the staying view has its picture, when the shared load has delivered its
    // answer.
    EXPECT_FALSE(calledGone);
    EXPECT_EQ(requests(QStringLiteral("slow.png")), 1);

    // A reused view: the late answer for its earlier address never replaces the current one.
    const QUrl earlier(address(QStringLiteral("slow.png?ms=400")));
    ImageView reused;
    reused.setImageUrl(earlier.toString());
    reused.setImageUrl(address(QStringLiteral("photo-480.jpg")));
    // The abandoned load still finishes and is cached. Waiting for that matters: before it, no
    // late answer exists that could replace the photo. The slow picture is 64 x 64, so the size
    // below tells which one is shown.
    WAIT_TRUE(!loader->cached(earlier).isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(reused.image().size(), QSize(480, 320));
}

// A picture is judged by the size its header declares, before a worker spends time on it: a few kilobytes can
// declare more pixels than any screen could show. Pictures within the budget still load, large ones scaled down.
TEST_F(ImageLoaderTest, PicturesDeclaringTooManyPixelsAreRefusedBeforeDecoding)
{
    struct Case
    {
        const char *label;
        QByteArray bytes; // served as name
        ImageLoader::Failure failure;
        QSize size; // of the picture shown (0 x 0: none)
    };
    // The budget is 8192 x 4096 = 33554432 pixels, and one more row or column is refused. Within
    // it, a side over 4096 is scaled to 4096 with the shape kept: 6000 x 500 becomes 4096 x 341
    // (341.3 rounded). A strip of 1 x 5000 would shrink to a width of 0.8, so the short side is
    // held at 1.
    const Case cases[] = {
        {"declares 30000 x 30000",
         PictureOperations::blackPng(30000, 30000, 64),
         ImageLoader::Failure::TooLarge,
         {0, 0}},
        {"one row over the budget",
         PictureOperations::blackPng(8192, 4097, 16),
         ImageLoader::Failure::TooLarge,
         {0, 0}},
        {"a column over the budget",
         PictureOperations::blackPng(8193, 4096, 16),
         ImageLoader::Failure::TooLarge,
         {0, 0}},
        {"at the budget", PictureOperations::blackPng(8192, 4096, 4096), ImageLoader::Failure::None, {4096, 2048}},
        {"wide, within the budget",
         PictureOperations::blackPng(6000, 500, 500),
         ImageLoader::Failure::None,
         {4096, 341}},
        {"small", PictureOperations::blackPng(40, 30, 30), ImageLoader::Failure::None, {40, 30}},
        {"one pixel wide, taller than a side",
         PictureOperations::blackPng(1, 5000, 5000),
         ImageLoader::Failure::None,
         {1, 4096}},
        {"one pixel high, wider than a side",
         PictureOperations::blackPng(5000, 1, 1),
         ImageLoader::Failure::None,
         {4096, 1}},
    };
    int n = 0;
    for (const Case &c : cases) {
        // A new name for each row keeps the caches from answering with the picture of an earlier
        // row.
        const QString name = QStringLiteral("declared-%1.png").arg(++n);
        server.setHandler(QStringLiteral("GET"), QLatin1String(PictureOperations::Root) + name,
                          [bytes = c.bytes](const SandboxRequest &) {
                              SandboxReply reply;
                              reply.raw = bytes;
                              reply.contentType = "image/png";
                              return reply;
                          });
        const ImageLoader::Result result = loadNow(address(name));
        EXPECT_EQ(int(result.failure), int(c.failure)) << c.label;
        // A null QImage reports 0 x 0, so this one check covers refused rows as well.
        EXPECT_EQ(result.image.size(), c.size) << c.label;
    }

    // Two such pictures on screen at once leave the others to load as before.
    ImageView first, second, normal;
    first.setImageUrl(address(QStringLiteral("pixel-bomb.png")));
    // The query makes this a second address, so the two loads are not joined into one.
    second.setImageUrl(address(QStringLiteral("pixel-bomb.png?again")));
    normal.setImageUrl(address(QStringLiteral("avatar-3.jpg")));
    WAIT_TRUE(!normal.image().isNull());
    // A refused picture leaves the image null for good, so the end of loading is the only thing to
    // wait for here.
    WAIT_TRUE(!first.isLoading() && !second.isLoading());
    EXPECT_TRUE(first.image().isNull());
    EXPECT_TRUE(second.image().isNull());
}

// Pictures of any shape shown filling a small square avatar: the square shows the picture's middle, and painting it
// holds no more than the square. A strip scaled to cover the square whole would be millions of pixels long; a
// photo's covered part copied before scaling is tens of megabytes.
TEST_F(ImageLoaderTest, APictureFillingASquareIsScaledOnlyWhereItShows)
{
    const auto photo = [](int width, int height) {
        // Red, green and blue bands across.
        QImage image(width, height, QImage::Format_RGB32);
        QPainter p(&image);
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        // The extra pixel of width closes the gaps that integer division leaves. At 4096 the bands
        // start at 0, 1365 and 2730 and are 1366 wide, so the last ends exactly at 4096. Without
        // it some columns would keep the uninitialised memory of the new image.
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRect(width * i / 3, 0, width / 3 + 1, height), colours[i]);
        // The painter has to be finished with the image before it is saved.
        p.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return bytes;
    };
    struct Case
    {
        const char *label;
        QString name;
        QByteArray bytes;
        QSize decoded;
        QColor middle;
    };
    const Case cases[] = {
        {"one pixel wide strip",
         QStringLiteral("strip.png"),
         PictureOperations::blackPng(1, 5000, 5000),
         {1, 4096},
         Qt::black},
        {"square photo", QStringLiteral("square.jpg"), photo(4096, 4096), {4096, 4096}, Qt::green},
        {"wide photo", QStringLiteral("wide.jpg"), photo(4000, 3000), {4000, 3000}, Qt::green},
    };
    for (const Case &c : cases) {
        server.setHandler(QStringLiteral("GET"), QLatin1String(PictureOperations::Root) + c.name,
                          [bytes = c.bytes, png = c.name.endsWith(u".png")](const SandboxRequest &) {
                              SandboxReply reply;
                              reply.raw = bytes;
                              reply.contentType = png ? "image/png" : "image/jpeg";
                              return reply;
                          });
    }
    // Room in memory for the photos, so that a view shows them at once.
    ImageLoader::Options options;
    // At four bytes a pixel the square photo takes 64 MB and the wide one about 46 MB, so both fit
    // together.
    options.memoryCacheBytes = 256 * 1024 * 1024;
    // The handlers belong to the server, not to the loader, so they survive this restart.
    restart(options);
    // The first load of a run sets up what every later one shares.
    ASSERT_TRUE(loadNow(address(QStringLiteral("avatar-3.jpg"))).ok());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Fetching and decoding happen here, ahead of the measurement, and leave the picture in
        // memory. That lets the view below show it without waiting, and the growth counts only
        // setting and painting.
        ASSERT_EQ(loadNow(address(c.name), 20000).image.size(), c.decoded);
        ImageView view;
        view.setContentMode(ImageView::ContentMode::scaleAspectFill);
        view.resize(60, 60);
        view.setVisible(true);
        const PeakMemory peak;
        ASSERT_TRUE(peak.measures());
        view.setImageUrl(address(c.name));
        ASSERT_FALSE(view.isLoading());
        const QImage shown = view.grab().toImage();
        // Scaled whole to a width of 60, the 1 x 4096 strip would be 60 x 245760 pixels, about 59
        // MB; a copy of the square photo takes 64 MB. Either would break this limit.
        EXPECT_LT(peak.growthMb(), 8);
        // Three points down the middle column. The square photo shows green from about x = 20 to
        // 40. The wide one is scaled to 80 x 60 and loses 10 on each side, which leaves green from
        // about 17 to 43, so x = 30 is well inside both.
        for (const QPoint at : {QPoint(30, 30), QPoint(30, 1), QPoint(30, 58)}) {
            const QColor colour = shown.pixelColor(at);
            // JPEG and scaling shift colours a little, so the channel differences are summed and
            // may reach 29. A neighbouring band would be about 510 away.
            EXPECT_LT(std::abs(colour.red() - c.middle.red()) + std::abs(colour.green() - c.middle.green()) +
                          std::abs(colour.blue() - c.middle.blue()),
                      30)
                << at.x() << "," << at.y() << " " << qPrintable(colour.name());
        }
    }
}

// When a user leaves, no picture of theirs stays for the next: not in memory, not on the disk, not from a load that
// was still on its way.
TEST_F(ImageLoaderTest, ClearLeavesNoPictureInMemoryOrOnDisk)
{
    const QString photo = address(QStringLiteral("avatar-4.jpg"));
    ASSERT_TRUE(loadNow(photo).ok());
    bool lateDone = false;
    QObject receiver;
    const QUrl late(address(QStringLiteral("slow.png?ms=300")));
    // Deliberately not awaited: the answer takes 300 ms, so this load is still on its way when
    // clear() runs.
    loader->load(late, &receiver, [&](const ImageLoader::Result &r) { lateDone = r.ok(); });

    loader->clear();
    EXPECT_TRUE(loader->cached(QUrl(photo)).isNull());
    // Becomes true only for a good result, so clear() must let a running load finish for its
    // asker.
    WAIT_TRUE(lateDone);
    EXPECT_TRUE(loader->cached(late).isNull()) << "the load under way showed its picture and kept it nowhere";

    // The new loader starts with empty memory, so only files in the folder could spare the two
    // requests counted below.
    restart();
    ASSERT_TRUE(loadNow(photo).ok());
    ASSERT_TRUE(loadNow(late.toString()).ok());
    EXPECT_EQ(requests(QStringLiteral("avatar-4.jpg")), 2) << "the disk kept nothing";
    EXPECT_EQ(requests(QStringLiteral("slow.png")), 2);
}

} // namespace
