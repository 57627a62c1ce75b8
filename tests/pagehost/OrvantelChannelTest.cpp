/*
 * Opens pages of a test module through Orvantel and calls the host's methods from them, checking
 * the kind, value and error code that come back. SetUp replaces the host's services with fakes
 * that answer from the fixture's fields and append to its lists, so a test changes a field before
 * a call and reads a list after it. A call is made by name on the page object, and its answer
 * returns as the page's replied signal. The later tests cover the life of a page: separate
 * screens, closing, late replies and the navigation stack.
 */
#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitAnimation.h"
#include "extension/ui/ColorOC.h"
#include "extension/ui/ViewGeometry.h"
#include "platform/AppConfig.h"
#include "platform/Bundle.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/pagehost/MethodChannel.h"
#include "tool/pagehost/ui/EngineViewController.h"
#include "tool/pagehost/ui/LumenPageListViewController.h"
#include "tool/pagehost/ui/Orvantel.h"

#include "SandboxServer.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One answer as the page saw it. kind stays -1 when no answer came, and hasValue tells a success
// with an empty text from a success without a value.
struct Reply
{
    int kind = -1; // 0 success, 1 error, 2 not implemented
    QString value;
    bool hasValue = false;
    QString errorCode;
};

QByteArray pngBytes()
{
    // Tests recognise this picture later by its size of 4 x 4.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Pages of the test module on a host whose services are fakes that record what they were asked.
class OrvantelChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BridgeServices::reset();
        // Set again for each test, since one of them points this at a module that does not exist.
        AppConfig::shared().setValue(QStringLiteral("pagemodule/path"), QStringLiteral(ORV_TEST_PAGE_MODULE));
        ASSERT_NE(server.start(), 0);
        // The address is known only once the server runs. As the allowed host it lets the picture
        // below be saved, while one from another host is refused with image-not-allowed.
        AppConfig::shared().setValue(QStringLiteral("web/allowedHosts"), server.baseUrl());
        server.setHandler(QStringLiteral("GET"), QStringLiteral("/img.png"), [](const SandboxRequest &) {
            SandboxReply reply;
            reply.raw = pngBytes();
            reply.contentType = "image/png";
            return reply;
        });

        top.resize(375, 812);
        BridgeServices &s = BridgeServices::shared();
        // The fakes read the fixture's fields when they are called, so a test may change token or
        // user after SetUp.
        s.token = [this] { return token; };
        s.userJson = [this] { return user; };
        s.generalParameters = [] { return QVariantMap{{QStringLiteral("locale"), QStringLiteral("en")}}; };
        s.queryString = [](const QVariantMap &m) -> QString {
            // Handles the single key the tests send: {"a":"1"} becomes a=1, and the next fake
            // makes enc:a=1 of it.
            return QStringLiteral("a=") + m.value(QStringLiteral("a")).toString();
        };
        s.encryptParams = [](const QString &text) {
            // The number beside the text checks that a value which is no text reaches the page's
            // JSON as a number, "stamp":7.
            return QVariantMap{{QStringLiteral("data"), QString(QStringLiteral("enc:") + text)},
                               {QStringLiteral("stamp"), 7}};
        };
        s.openURL = [this](const QString &url) { opened << url; };
        s.topViewController = [this]() -> QWidget * { return hasTop ? &top : nullptr; };
        s.pushScreen = [this](QWidget *screen) {
            // TearDown deletes what is listed here, so a test that deletes a screen itself must
            // take it out of the list first.
            pushed << screen;
            screen->setParent(&top);
            return true;
        };
        // Only notes the request; the screen itself stays alive and stays in pushed.
        s.removeFromNavigationStack = [this](QWidget *screen) { removed << screen; };
        s.logAnalyticsEvent = [this](const QString &id, const QVariantMap &values) { events << qMakePair(id, values); };
        s.presentShareSheet = [this](QWidget *, const QVariantList &items) { shared << items; };
        s.showToast = [this](QWidget *, const QString &text) { toasts << text; };
        s.writeToPhotoAlbum = [this](const QImage &image, std::function<void(const QString &)> done) {
            saved << image;
            done(QString());
        };
        s.pickPhoto = [this](QWidget *, std::function<void(std::optional<QImage>)> done) {
            // No value stands for a cancelled pick.
            if (pickerCancels)
                return done(std::nullopt);
            QImage image(2, 2, QImage::Format_RGB32);
            image.fill(Qt::blue);
            done(image);
        };
        s.uploadImage = [this](const QImage &, const QString &type, std::function<void(std::optional<QString>)> done) {
            uploadTypes << type;
            if (uploadDropsCallback)
                return; // done goes away unanswered
            done(uploadAddress);
        };
    }

    void TearDown() override
    {
        // The pages go first, while top, the server and the fakes still exist.
        qDeleteAll(pushed);
        BridgeServices::reset();
        // One test replaces this dictionary, which would otherwise change the app name for the
        // tests after it.
        Bundle::setInfoDictionary({});
    }

    QWidget *openPage(const QString &route = QStringLiteral("/app/feedback"))
    {
        // openRoute gives null when the module cannot be opened. The null is handed on, so callers
        // assert before they use the page.
        EngineViewController *controller = Orvantel::shared().openRoute(route);
        return controller ? controller->pageView() : nullptr;
    }

    Reply call(QWidget *page, const QString &method, const QString &args, const QString &channel = "ORVANTEL")
    {
        // The spy is attached before the call, so an answer sent during the call itself is caught.
        // The page is known here only as a QWidget, so its signal and method are found by name at
        // run time.
        QSignalSpy spy(page, SIGNAL(replied(QString, int, QString, bool, QString)));
        QMetaObject::invokeMethod(page, "invokeOn", Q_ARG(QString, channel), Q_ARG(QString, method),
                                  Q_ARG(QString, args));
        // wait() reports only a signal that arrives while it waits. An answer already in the spy
        // makes it time out, so the spy is checked as well.
        if (!spy.wait(3000) && spy.isEmpty())
            return {};
        // The signal's first argument is passed over; the other four fill Reply in the order of
        // its fields.
        const QList<QVariant> r = spy.takeFirst();
        return Reply{r.at(1).toInt(), r.at(2).toString(), r.at(3).toBool(), r.at(4).toString()};
    }

    SandboxServer server;
    QWidget top;
    bool hasTop = true;
    QString token = QStringLiteral("tok-1");
    std::optional<QString> user = QStringLiteral("{\"id\":\"7\",\"nickname\":\"Ann\"}");
    bool pickerCancels = false;
    bool uploadDropsCallback = false;
    // No value or an empty text here makes the upload end without an address.
    std::optional<QString> uploadAddress = QStringLiteral("https://cdn.example/u/1.png");
    QList<QWidget *> pushed;
    QList<QWidget *> removed;
    QStringList opened;
    QStringList uploadTypes;
    QList<QPair<QString, QVariantMap>> events;
    QList<QVariantList> shared;
    QStringList toasts;
    QList<QImage> saved;
};

// The numbers the page sends as Reply::kind.
constexpr int Success = 0;
constexpr int Error = 1;
constexpr int NotImplemented = 2;

TEST_F(OrvantelChannelTest, EveryMethodIsAnswered)
{
    QWidget *page = openPage();
    ASSERT_NE(page, nullptr);
    // Replies are compared as text, so the order of the keys and the absence of spaces count.
    const QString colors =
        QStringLiteral("{\"decreaseColor\":\"%1\",\"increaseColor\":\"%2\"}")
            .arg(*ViewGeometry::hexString(ColorOC::decrease()), *ViewGeometry::hexString(ColorOC::increase()));
    struct Case
    {
        const char *label;
        QString method;
        QString args;
        int kind;
        std::optional<QString> value; // nothing: a success without a value
        QString errorCode;
    };
    // All rows run on one page, so the lists checked after the loop hold the sum of them. A
    // refused call must leave no entry: openPage is called twice, with url and with link, and
    // opened must hold one address.
    const Case cases[] = {
        {"token", "getToken", "null", Success, QStringLiteral("tok-1"), {}},
        {"header as compact JSON", "getGeneralHeader", "null", Success, QStringLiteral("{\"locale\":\"en\"}"), {}},
        {"light theme", "getTheme", "null", Success, QStringLiteral("LIGHT"), {}},
        {"theme colours", "getThemeColor", "null", Success, colors, {}},
        {"app name", "getAppName", "null", Success, QStringLiteral("Veltra Trading"), {}},
        {"user", "getUserInfo", "null", Success, QStringLiteral("{\"id\":\"7\",\"nickname\":\"Ann\"}"), {}},
        {"open page", "openPage", "{\"url\":\"tallyvane://qmz/app/main\"}", Success, std::nullopt, {}},
        {"open page with link key", "openPage", "{\"link\":\"tallyvane://qmz/app/main\"}", Error, {}, "bad-arguments"},
        {"share", "showShareDialog", "{\"title\":\"T\",\"link\":\"https://x.example/a\"}", Success, std::nullopt, {}},
        {"share without link", "showShareDialog", "{\"title\":\"T\"}", Error, {}, "bad-arguments"},
        {"analytics", "analyseEvent", "{\"eventId\":\"e1\",\"map\":{\"k\":1}}", Success, std::nullopt, {}},
        {"analytics without id", "analyseEvent", "{\"map\":{}}", Error, {}, "bad-arguments"},
        {"save allowed image",
         "saveImage",
         "{\"image\":\"" + server.baseUrl() + "/img.png\"}",
         Success,
         std::nullopt,
         {}},
        {"save image of another host",
         "saveImage",
         "{\"image\":\"https://evil.example/x.png\"}",
         Error,
         {},
         "image-not-allowed"},
        {"encrypt",
         "encryptParams",
         "{\"params\":{\"a\":\"1\"}}",
         Success,
         QStringLiteral("{\"data\":\"enc:a=1\",\"stamp\":7}"),
         {}},
        {"encrypt JSON",
         "encryptParamsWithJson",
         "{\"params\":{\"a\":\"1\"}}",
         Success,
         QStringLiteral("{\"data\":\"enc:{\\\"a\\\":\\\"1\\\"}\",\"stamp\":7}"),
         {}},
        {"encrypt without params", "encryptParams", "{\"params\":[1]}", Error, {}, "bad-arguments"},
        {"upload",
         "uploadImage",
         "{\"uploadType\":\"FEED_BACK\"}",
         Success,
         QStringLiteral("https://cdn.example/u/1.png"),
         {}},
        {"upload with a text argument", "uploadImage", "\"FEED_BACK\"", Error, {}, "bad-arguments"},
        {"toast", "showToast", "{\"text\":\"Sent\"}", Success, std::nullopt, {}},
        {"toast without text", "showToast", "{\"message\":\"Sent\"}", Error, {}, "bad-arguments"},
        {"unknown method", "nope", "null", NotImplemented, {}, {}},
        {"method in other letter case", "GETTOKEN", "null", NotImplemented, {}, {}},
        {"argument that is not JSON", "getToken", "{oops", Error, {}, "bad-arguments"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const Reply reply = call(page, c.method, c.args);
        EXPECT_EQ(reply.kind, c.kind);
        // Where the row expects no value, hasValue must be false; an empty text in its place would
        // fail.
        if (c.kind == Success) {
            EXPECT_EQ(reply.hasValue, c.value.has_value());
            EXPECT_EQ(reply.value, c.value.value_or(QString()));
        }
        if (c.kind == Error) {
            EXPECT_EQ(reply.errorCode, c.errorCode);
        }
    }
    EXPECT_EQ(opened, QStringList{QStringLiteral("tallyvane://qmz/app/main")});
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.at(0).first, QStringLiteral("e1"));
    EXPECT_EQ(uploadTypes, QStringList{QStringLiteral("FEED_BACK")});
    // One sheet, from the call that had a link. The title arrives as a text and the link as a
    // QUrl.
    ASSERT_EQ(shared.size(), 1);
    EXPECT_EQ(shared.at(0), (QVariantList{QStringLiteral("T"), QUrl(QStringLiteral("https://x.example/a"))}));
    // The picture is fetched over HTTP and may reach the album after the page has its reply, so it
    // is awaited.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !saved.isEmpty(); }, 5000));
    EXPECT_EQ(saved.at(0).size(), QSize(4, 4));
    // The toast of the saved picture may come at a different moment from the one the page asked
    // for, so the count is awaited and the order left open.
    ASSERT_TRUE(QTest::qWaitFor([this] { return toasts.size() == 2; }, 1000));
    EXPECT_TRUE(toasts.contains(QStringLiteral("Sent")));
    EXPECT_TRUE(toasts.contains(QStringLiteral("Successful"))) << "the saved image";
}

TEST_F(OrvantelChannelTest, MissingDataIsAnEmptyText)
{
    token.clear();
    user.reset();
    hasTop = false;
    // This dictionary has an identifier but no name, so getAppName has nothing to give.
    Bundle::setInfoDictionary({{QStringLiteral("CFBundleIdentifier"), QStringLiteral("x")}});
    QWidget *page = openPage();
    ASSERT_NE(page, nullptr);
    for (const char *method : {"getToken", "getUserInfo", "getAppName"}) {
        SCOPED_TRACE(method);
        const Reply reply = call(page, QString::fromLatin1(method), QStringLiteral("null"));
        EXPECT_EQ(reply.kind, Success);
        // The page must get an empty text it can use, not a success without a value.
        EXPECT_TRUE(reply.hasValue);
        EXPECT_EQ(reply.value, QString());
    }
    // Without a top screen there is no palette to judge by, and the theme falls back to LIGHT.
    EXPECT_EQ(call(page, QStringLiteral("getTheme"), QStringLiteral("null")).value, QStringLiteral("LIGHT"));
}

// The page module is the program's own code: it gets the whole user, every key the model declares.
TEST_F(OrvantelChannelTest, PagesReadTheWholeUser)
{
    // The keys stand in alphabetical order, the order in which QJsonObject writes them, so the
    // exact comparison holds whether the text is passed on as it is or parsed and written again.
    user = QStringLiteral("{\"documentNo\":\"D9\",\"documentType\":\"PASSPORT\",\"email\":\"a@x.example\","
                          "\"id\":\"7\",\"identifacationNo\":\"X123\",\"identificationType\":\"ID\","
                          "\"mobile\":\"86-138\",\"name\":\"Ann Lee\",\"nickname\":\"Ann\","
                          "\"profilePhoto\":\"https://x.example/a.png\",\"regionCode\":\"DE\","
                          "\"regionDesc\":\"Germany\"}");
    QWidget *page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(call(page, QStringLiteral("getUserInfo"), QStringLiteral("null")).value, *user);
}

TEST_F(OrvantelChannelTest, DarkTopScreenGivesDarkTheme)
{
    QPalette dark = top.palette();
    // The theme follows the window colour of the top screen, here nearly black; it is set before
    // the page opens.
    dark.setColor(QPalette::Window, QColor(20, 20, 24));
    top.setPalette(dark);
    QWidget *page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(call(page, QStringLiteral("getTheme"), QStringLiteral("null")).value, QStringLiteral("DARK"));
}

TEST_F(OrvantelChannelTest, UploadsThatGiveNoAddressAreStillAnswered)
{
    QWidget *page = openPage();
    ASSERT_NE(page, nullptr);
    struct Case
    {
        const char *label;
        bool cancel;
        bool drop;
        std::optional<QString> address;
        QString errorCode;
    };
    // The first row has a usable address, so the cancelled pick alone makes it fail. In the last
    // row the fake lets done go uncalled, and the page must still get an error, no-reply, within
    // the 3 seconds that call() waits.
    const Case cases[] = {
        {"picker cancelled", true, false, QStringLiteral("https://cdn.example/x"), QStringLiteral("cancelled")},
        {"upload without address", false, false, std::nullopt, QStringLiteral("upload-failed")},
        {"upload with empty address", false, false, QString(), QStringLiteral("upload-failed")},
        {"upload that never completes", false, true, std::nullopt, QStringLiteral("no-reply")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        pickerCancels = c.cancel;
        uploadDropsCallback = c.drop;
        uploadAddress = c.address;
        const Reply reply = call(page, QStringLiteral("uploadImage"), QStringLiteral("{\"uploadType\":\"OTHER\"}"));
        EXPECT_EQ(reply.kind, Error);
        EXPECT_EQ(reply.errorCode, c.errorCode);
    }
    // Unknown kinds upload as avatars.
    EXPECT_EQ(uploadTypes.value(0), QStringLiteral("AVATAR"));
}

TEST_F(OrvantelChannelTest, AnalyticsWithAListForMapLogsAnEmptyMap)
{
    QWidget *page = openPage();
    ASSERT_NE(page, nullptr);
    // A list in place of the map is not refused as a missing eventId is: the event is logged, with
    // nothing in its map.
    EXPECT_EQ(call(page, QStringLiteral("analyseEvent"), QStringLiteral("{\"eventId\":\"e\",\"map\":[1,2]}")).kind,
              Success);
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events.at(0).second.isEmpty());
}

TEST_F(OrvantelChannelTest, ShareSheetLeavesOutInvalidLinkAndFailedImage)
{
    QWidget *page = openPage();
    ASSERT_NE(page, nullptr);
    // An empty title and an unusable link leave nothing to share, yet the sheet is still
    // requested, with an empty list. It has no picture to load, so it comes first.
    call(page, QStringLiteral("showShareDialog"), QStringLiteral("{\"title\":\"\",\"link\":\"not a link\"}"));
    call(page, QStringLiteral("showShareDialog"),
         QStringLiteral("{\"title\":\"T\",\"link\":\"\",\"imgUrl\":\"%1/missing.png\"}").arg(server.baseUrl()));
    call(page, QStringLiteral("showShareDialog"),
         QStringLiteral("{\"title\":\"T\",\"link\":\"\",\"imgUrl\":\"%1/img.png\"}").arg(server.baseUrl()));
    // The pictures may still be loading when the replies arrive, so all three requests are
    // awaited.
    ASSERT_TRUE(QTest::qWaitFor([this] { return shared.size() == 3; }, 5000));
    EXPECT_TRUE(shared.at(0).isEmpty());
    // The two pictures load side by side, so their sheets may come in either order.
    const bool failedFirst = shared.at(1).size() == 1;
    const QVariantList &withoutImage = shared.at(failedFirst ? 1 : 2);
    const QVariantList &withImage = shared.at(failedFirst ? 2 : 1);
    EXPECT_EQ(withoutImage, QVariantList{QStringLiteral("T")});
    // Fatal, because the next line reads index 1.
    ASSERT_EQ(withImage.size(), 2);
    EXPECT_EQ(withImage.at(1).value<QImage>().size(), QSize(4, 4));
}

TEST_F(OrvantelChannelTest, PagesAreIndependentScreens)
{
    // The same route twice, query included, must give two screens and not one used again.
    QWidget *first = openPage(QStringLiteral("/app/master/ranking?type=master"));
    QWidget *second = openPage(QStringLiteral("/app/master/ranking?type=master"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(pushed.size(), 2);
    EXPECT_NE(pushed.at(0), pushed.at(1));
    EXPECT_EQ(first->property("route").toString(), QStringLiteral("/app/master/ranking?type=master"));
    // pushed holds plain QWidget pointers, so the cast relies on openRoute pushing an
    // EngineViewController.
    auto *c1 = static_cast<EngineViewController *>(pushed.at(0));
    auto *c2 = static_cast<EngineViewController *>(pushed.at(1));
    // Both channels carry the same name but are separate objects, one to each page.
    EXPECT_NE(c1->channel(), c2->channel());
    EXPECT_EQ(c1->channel()->name(), QStringLiteral("ORVANTEL"));

    // Closing one page leaves the other answering.
    QMetaObject::invokeMethod(first, "back");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !removed.isEmpty(); }, 2000));
    // The fake only noted the request, so c1 still exists here and TearDown deletes it.
    EXPECT_EQ(removed.at(0), c1);
    EXPECT_EQ(call(second, QStringLiteral("getToken"), QStringLiteral("null")).value, QStringLiteral("tok-1"));
}

TEST_F(OrvantelChannelTest, CallsOnAnotherChannelAreAnswered)
{
    QWidget *page = openPage();
    ASSERT_NE(page, nullptr);
    // An answer is required even here: silence would come back as kind -1 after 3 seconds.
    EXPECT_EQ(call(page, QStringLiteral("getToken"), QStringLiteral("null"), QStringLiteral("OTHER")).kind,
              NotImplemented);
}

TEST_F(OrvantelChannelTest, ReplyAfterThePageClosedStillReachesTheModuleSafely)
{
    uploadDropsCallback = true;
    std::function<void(std::optional<QString>)> pending;
    // Keeps done beyond the call, so the test decides when the upload ends.
    BridgeServices::shared().uploadImage = [&](const QImage &, const QString &,
                                               std::function<void(std::optional<QString>)> done) { pending = done; };
    QWidget *page = openPage();
    ASSERT_NE(page, nullptr);
    // call() would wait for a reply that comes only after the page has gone, so the method is
    // invoked directly.
    QMetaObject::invokeMethod(page, "invoke", Q_ARG(QString, QStringLiteral("uploadImage")),
                              Q_ARG(QString, QStringLiteral("{\"uploadType\":\"AVATAR\"}")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(pending); }, 2000));
    // Taken out of the list as it is deleted, or TearDown would delete it a second time.
    delete pushed.takeFirst();
    // The reply now has no page to go to. Clearing pending destroys the callback too, and qWait(0)
    // lets the event loop run once more; the test passes by getting to its end.
    pending(QStringLiteral("https://cdn.example/late.png"));
    pending = nullptr;
    QTest::qWait(0);
    SUCCEED();
}

TEST_F(OrvantelChannelTest, MissingModuleShowsAMessageAndPushesNothing)
{
    AppConfig::shared().setValue(QStringLiteral("pagemodule/path"), QStringLiteral("/nonexistent/libapp.so"));
    // The caller gets null, nothing is pushed, and the user is told by a toast.
    EXPECT_EQ(Orvantel::shared().openRoute(QStringLiteral("/")), nullptr);
    EXPECT_TRUE(pushed.isEmpty());
    EXPECT_EQ(toasts, QStringList{QStringLiteral("This page is not available")});
}

TEST_F(OrvantelChannelTest, PageListOpensTheTappedPage)
{
    KitAnimation::setScale(0);
    QWidget window;
    window.resize(375, 812);
    window.show();
    auto *list = new LumenPageListViewController;
    KeyWindow::setRootViewController(new NavigationController(list), &window);
    QTest::qWait(0);
    ASSERT_EQ(list->orv_datas().size(), 10);
    Screenshots::save(&window, QStringLiteral("lumen_page_list"));
    // The fake pushScreen puts the pages in pushed and not on the navigation stack, so the list
    // stays in place and the second row can be picked straight after the first.
    list->didSelectRow(list->orv_table(), IndexPath{0, 9});
    list->didSelectRow(list->orv_table(), IndexPath{0, 0});
    // window is local to this test, so the controllers are detached before it goes.
    KeyWindow::setRootViewController(nullptr, nullptr);
    ASSERT_EQ(pushed.size(), 2);
    EXPECT_EQ(static_cast<EngineViewController *>(pushed.at(0))->initialRoute(), QStringLiteral("/app/master/ranking"));
    EXPECT_EQ(static_cast<EngineViewController *>(pushed.at(1))->initialRoute(), QStringLiteral("/"));
}

TEST_F(OrvantelChannelTest, LeavingTheFirstRouteClosesThePageOnTheKitStack)
{
    KitAnimation::setScale(0);
    QWidget window;
    window.resize(375, 812);
    window.show();
    auto *nav = new NavigationController(new BaseViewController);
    KeyWindow::setRootViewController(nav, &window);
    // A real navigation stack takes the place of the recording fake. pushed stays empty, so
    // TearDown has no page to delete.
    BridgeServices::shared().pushScreen = [nav](QWidget *screen) {
        nav->pushViewController(qobject_cast<ViewController *>(screen), false);
        return true;
    };
    // Nothing in this test deletes the controller, so a null pointer later means that the stack
    // let it go.
    QPointer<EngineViewController> controller = Orvantel::shared().openRoute(QStringLiteral("/app/feedback"));
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->prefersNavigationBarHidden());
    EXPECT_TRUE(controller->hidesBottomBarWhenPushed());
    ASSERT_EQ(nav->viewControllers().size(), 2u);
    // removeFromNavigationStack is still the fake that takes nothing away, so the fall from two
    // controllers to one has to come from the navigation stack itself.
    QMetaObject::invokeMethod(controller->pageView(), "back");
    ASSERT_TRUE(QTest::qWaitFor([&] { return nav->viewControllers().size() == 1; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.isNull(); }, 2000));
    KeyWindow::setRootViewController(nullptr, nullptr);
}

} // namespace
