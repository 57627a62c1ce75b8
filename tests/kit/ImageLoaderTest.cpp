#include "base/view/image/ImageLoader.h"
#include "PictureOperations.h"
#include "SandboxServer.h"
#include "base/KitTestSupport.h"
#include "base/view/image/ImageView.h"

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
        ASSERT_NE(server.start(0), 0);
        ASSERT_TRUE(cacheDir.isValid());
        restart();
    }
    void TearDown() override { loader.reset(); }

    void restart(ImageLoader::Options options = {})
    {
        loader.reset();
        options.cacheFolder = cacheDir.path();
        loader = std::make_unique<ImageLoader>(options);
        ImageLoader::setShared(loader.get());
    }
    QString address(const QString &name) const
    {
        return server.baseUrl() + QLatin1String(PictureOperations::Root) + name;
    }
    // Requests the broker answered for that path.
    int requests(const QString &name) const
    {
        const QString path = QLatin1String(PictureOperations::Root) + name.section(u'?', 0, 0);
        return int(server.requestLog().filter(QStringLiteral("GET ") + path + u' ').size());
    }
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
    for (int i = 0; i < 20; ++i) {
        views.push_back(std::make_unique<ImageView>());
        views.back()->setImageUrl(url);
        EXPECT_TRUE(views.back()->isLoading());
    }
    WAIT_TRUE(std::all_of(views.begin(), views.end(), [](const auto &v) { return !v->image().isNull(); }));
    EXPECT_EQ(requests(QStringLiteral("banner-1.jpg")), 1);

    // A view that asks later shows the decoded picture at once.
    ImageView late;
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
    EXPECT_EQ(icon.image().size(), QSize(96, 96));
    EXPECT_EQ(icon.image().devicePixelRatio(), 2.0);
    EXPECT_EQ(icon.sizeHint(), QSize(48, 48));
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
    for (const Case &c : cases) {
        const int before = c.path.isEmpty() ? 0 : requests(c.path);
        const ImageLoader::Result result = loadNow(c.url);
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
    EXPECT_EQ(requests(QStringLiteral("huge.png")), 2);

    // A redirect within the scheme is followed.
    const QString same = address(QStringLiteral("redirect?to=")) +
                         QString::fromLatin1(QUrl::toPercentEncoding(address(QStringLiteral("avatar-2.jpg"))));
    EXPECT_TRUE(loadNow(same).ok());
}

TEST_F(ImageLoaderTest, ASlowPictureShowsThePlaceholderUntilItArrivesOrTimesOut)
{
    QPixmap placeholder(12, 12);
    placeholder.fill(Qt::gray);
    ImageView view;
    view.setImageUrl(address(QStringLiteral("slow.png?ms=300")), placeholder);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.isLoading());
    EXPECT_TRUE(view.image().isNull());
    EXPECT_EQ(view.sizeHint(), QSize(12, 12));
    WAIT_TRUE(!view.image().isNull());
    EXPECT_EQ(view.image().size(), QSize(64, 64));

    ImageLoader::Options quick;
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
    loader->load(QUrl(slow), gone.get(), [&](const ImageLoader::Result &) { calledGone = true; });
    auto leaving = std::make_unique<ImageView>();
    leaving->setImageUrl(slow);
    ImageView staying;
    staying.setImageUrl(slow);
    gone.reset();
    leaving.reset();
    WAIT_TRUE(!staying.image().isNull());
    EXPECT_FALSE(calledGone);
    EXPECT_EQ(requests(QStringLiteral("slow.png")), 1);

    // A reused view: the late answer for its earlier address never replaces the current one.
    const QUrl earlier(address(QStringLiteral("slow.png?ms=400")));
    ImageView reused;
    reused.setImageUrl(earlier.toString());
    reused.setImageUrl(address(QStringLiteral("photo-480.jpg")));
    WAIT_TRUE(!loader->cached(earlier).isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(reused.image().size(), QSize(480, 320));
}

} // namespace
