/*
 * Drives a real WebViewController on a page served by a local SandboxServer and checks the traffic
 * between page script and app in both directions. The fixture fills BridgeServices with fakes, so
 * a message goes from the page's post() through the screen to a line in calls, or comes back as a
 * call of a page function that stores its argument in a window global. Script runs asynchronously,
 * so js(), sync() and answer() turn the event loop until a result arrives, and they need a screen
 * that open() or the test itself has loaded. The closing test of the reply text needs no page at
 * all.
 */
#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitAnimation.h"
#include "extension/ui/ColorOC.h"
#include "extension/ui/ViewGeometry.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/webview/WebViewController.h"
#include "tool/webview/WebViewMessageHandler.h"

#include "SandboxServer.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

const char *const bridgePage = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Bridge test</title>
<script>
window.got = undefined;
window.logins = [];
window.accounts = [];
function cb() { window.got = arguments.length ? arguments[0] : '<none>'; }
function pos() { window.got = 'positive'; }
function neg() { window.got = 'negative'; }
function sync() { window.synced = (window.synced || 0) + 1; }
function onLoginChanged(token) { window.logins.push(token); }
function onAccountChanged(account) { window.accounts.push(arguments.length ? JSON.stringify(account) : '<none>'); }
function post(name, body) { window.webkit.messageHandlers[name].postMessage(body); }
</script></head><body><p>Bridge test page</p></body></html>)";

// The odd 3x3 size is what the album fake reports, so "album 3x3" shows that this very image was
// fetched and decoded. The format is named in save() because a buffer has no file suffix to take
// it from.
QByteArray pngBytes()
{
    QImage image(3, 3, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Parsing both sides makes a comparison independent of key order and spacing. The text is wrapped
// in brackets so that a bare value can be parsed like an object; text that does not parse gives an
// undefined value.
QJsonValue json(const QString &text)
{
    return QJsonDocument::fromJson("[" + text.toUtf8() + "]").array().at(0);
}

// A web page screen on a sandbox page, with fake app services that record what the bridge asks of them.
class WebViewBridgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The services are shared by all tests, so each test starts from a clean set before it
        // installs its fakes.
        BridgeServices::reset();
        // The server must be running before its base URL and port are used below. If it fails to
        // start, gtest skips the test body but still runs TearDown, where deleting a null screen
        // does nothing.
        ASSERT_NE(server.start(), 0);
        AppConfig::shared().setValue(QStringLiteral("web/allowedHosts"), server.baseUrl());
        server.setHandler(QStringLiteral("GET"), QStringLiteral("/bridge.html"), [](const SandboxRequest &) {
            SandboxReply reply;
            reply.raw = QByteArray(bridgePage);
            reply.contentType = "text/html; charset=utf-8";
            return reply;
        });
        server.setHandler(QStringLiteral("GET"), QStringLiteral("/img.png"), [](const SandboxRequest &) {
            SandboxReply reply;
            reply.raw = pngBytes();
            reply.contentType = "image/png";
            return reply;
        });

        BridgeServices &s = BridgeServices::shared();
        // The fakes read the fixture's fields at the moment they are called, so a test can change
        // token, user or account after the page has loaded.
        s.token = [this] { return token; };
        s.userJson = [this] { return user; };
        s.generalParameters = [] { return QVariantMap{{QStringLiteral("locale"), QStringLiteral("en")}}; };
        s.firstAccount = [this] { return account; };
        // Keeps the callback of the latest listener, which lets a test announce an account change
        // by calling it.
        s.addAccountListListener = [this](QObject *, std::function<void()> changed) { accountChanged = changed; };
        // Together with the next fake this makes the steps visible in the answer: {a: '1'} becomes
        // "a=1" here and then "enc:a=1" in encryptParams.
        s.queryString = [](const QVariantMap &m) -> QString {
            return QStringLiteral("a=") + m.value(QStringLiteral("a")).toString();
        };
        s.encryptParams = [](const QString &text) {
            return QVariantMap{{QStringLiteral("data"), QString(QStringLiteral("enc:") + text)},
                               {QStringLiteral("stamp"), 7}};
        };
        s.openURL = [this](const QString &url) { record(QStringLiteral("openURL ") + url); };
        // The comparison is recorded as 1 or 0, so "login 1" also proves that the bridge passed
        // the screen itself.
        s.pushLoginIfNeeded = [this](QWidget *from) { record(QStringLiteral("login %1").arg(from == screen)); };
        s.removeFromNavigationStack = [this](QWidget *from) {
            record(QStringLiteral("remove %1").arg(from == screen));
        };
        s.openExternalURL = [this](const QUrl &url) { record(QStringLiteral("external ") + url.toString()); };
        s.showQuickTranscationPopup = [this](const QString &symbol, const QString &type) {
            record(QStringLiteral("popup ") + symbol + u' ' + type);
        };
        s.logAnalyticsEvent = [this](const QString &id, const QVariantMap &values) {
            record(QStringLiteral("event ") + id + u' ' + values.keys().join(u','));
        };
        s.showToast = [this](QWidget *, const QString &text) { record(QStringLiteral("toast ") + text); };
        s.showActivity = [this](QWidget *, bool shown) { record(QStringLiteral("activity %1").arg(shown)); };
        // Button titles are written down before the actions are moved away; the moved actions stay
        // in alertActions so that a test can tap a button later by calling its handler.
        s.showAlert = [this](QWidget *, const QString &title, const QString &message,
                             std::vector<BridgeAlertAction> actions) {
            QStringList titles;
            for (const BridgeAlertAction &a : actions)
                titles << a.title + (a.cancelStyle ? QStringLiteral("(cancel)") : QString());
            record(QStringLiteral("alert [%1] [%2] %3").arg(title, message, titles.join(u',')));
            alertActions = std::move(actions);
        };
        s.showImagePreview = [this](const QStringList &items, int start) {
            record(QStringLiteral("preview %1 from %2").arg(items.join(u',')).arg(start));
        };
        s.presentShareSheet = [this](QWidget *, const QVariantList &items) {
            record(QStringLiteral("share %1 items").arg(items.size()));
        };
        // Completes at once with an empty text, which stands for no error and leads to the
        // "Successful" toast.
        s.writeToPhotoAlbum = [this](const QImage &image, std::function<void(const QString &)> done) {
            record(QStringLiteral("album %1x%2").arg(image.width()).arg(image.height()));
            done(QString());
        };
    }

    // The screen goes first, while the fakes are still installed; the reset then drops the lambdas
    // that point into this fixture. A test whose screen is destroyed earlier must set the pointer
    // to null, or it would be deleted twice here.
    void TearDown() override
    {
        delete screen;
        BridgeServices::reset();
    }

    void record(const QString &line) { calls << line; }

    void open(const QString &host = QStringLiteral("127.0.0.1"))
    {
        const QUrl url(QStringLiteral("http://%1:%2/bridge.html").arg(host).arg(server.port()));
        screen = new WebViewController(url);
        screen->didReceiveMessageBlock = [this](const ScriptMessage &m) { blockSaw << m.name; };
        screen->resize(375, 812);
        screen->loadViewIfNeeded();
        // The web view exists only after loadViewIfNeeded, and the spy has to be in place before
        // the screen is shown so that it cannot miss the signal. wait() reports only signals that
        // arrive during the wait, hence the extra look at whether one was already caught.
        QSignalSpy loaded(screen->webview(), &QWebEngineView::loadFinished);
        screen->show();
        ASSERT_TRUE(loaded.wait(15000) || !loaded.isEmpty());
        ASSERT_TRUE(loaded.first().at(0).toBool());
    }

    // Runs script and waits up to five seconds for its value. A timeout fails the test without
    // stopping it and returns an invalid value.
    QVariant js(const QString &script)
    {
        // The result is shared with the callback because that may still run after a timeout, when
        // this function has returned. The optional separates "no result yet" from a script that
        // finished with undefined.
        auto result = std::make_shared<std::optional<QVariant>>();
        screen->webview()->page()->runJavaScript(script, [result](const QVariant &v) { *result = v; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result->has_value(); }, 5000)) << script.toStdString();
        return result->value_or(QVariant());
    }

    // Posts a message the way a page does.
    void post(const QString &name, const QString &bodyJs) { js(QStringLiteral("post('%1', %2)").arg(name, bodyJs)); }

    // Messages are handled in order: once a later answer arrives, every earlier message has been handled.
    void sync()
    {
        // Waiting for a rise over the count read beforehand lets sync be used repeatedly: on the
        // second use it reads 1 and waits for 2. The answer goes to the page's sync function and
        // not to cb, so window.got is left as it was. The page must be one whose getTheme is
        // answered.
        const int before = js(QStringLiteral("window.synced || 0")).toInt();
        post(QStringLiteral("getTheme"), QStringLiteral("{callback: 'sync'}"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return js(QStringLiteral("window.synced || 0")).toInt() > before; }, 5000));
    }

    // The answer the page's function cb received: "<none>" for no argument, an invalid value when not called.
    QVariant answer(const QString &name, const QString &bodyJs)
    {
        // Clears the previous answer first, or a message that is never answered would seem to
        // return the old one.
        js(QStringLiteral("window.got = undefined"));
        post(name, bodyJs);
        QVariant got;
        (void)QTest::qWaitFor(
            [&] {
                // undefined is turned into null so that the loop can tell it from an answer and
                // keep polling. Running out of the three seconds is not a failure in itself; the
                // caller's comparison decides.
                got = js(QStringLiteral("window.got === undefined ? null : window.got"));
                return !got.isNull() && got.isValid();
            },
            3000);
        return got;
    }

    SandboxServer server;
    WebViewController *screen = nullptr;
    // Holds a backquote, a backslash and "${", which all have a meaning inside a template literal,
    // so a reply that failed to escape them would reach the page changed or not at all.
    QString token = QStringLiteral("a`b\\c${d}");
    // Unset means that there is no user; the backquotes in the nickname test the escaping inside
    // JSON text as well.
    std::optional<QString> user = QStringLiteral("{\"id\":\"7\",\"nickname\":\"Ann `x`\"}");
    std::optional<BridgeAccount> account = BridgeAccount{QStringLiteral("A1"), QStringLiteral("STANDARD"), true};
    // Empty until a screen registers a listener, so it must be checked before it is called.
    std::function<void()> accountChanged;
    // The buttons of the last alert in the order shown; in the dialog test index 0 is the cancel
    // button.
    std::vector<BridgeAlertAction> alertActions;
    QStringList calls;
    // Names of the messages passed on to the screen's opener through didReceiveMessageBlock.
    QStringList blockSaw;
};

TEST_F(WebViewBridgeTest, AnswersReachThePageCallbackUnchanged)
{
    open();
    const QString colors =
        QStringLiteral("{\"decreaseColor\":\"%1\",\"increaseColor\":\"%2\"}")
            .arg(*ViewGeometry::hexString(ColorOC::decrease()), *ViewGeometry::hexString(ColorOC::increase()));
    // The token's single backslash is escaped twice here: four in the source are two in the JSON
    // text and one after parsing.
    const QString deviceInfo =
        QStringLiteral("{\"account\":{\"accountId\":\"A1\",\"accountType\":\"STANDARD\",\"underReview\":true},"
                       "\"header\":{\"locale\":\"en\"},\"token\":\"a`b\\\\c${d}\"}");
    struct Case
    {
        const char *message;
        const char *body;
        QString expected;
        bool isJson;
    };
    // Cases marked as JSON are compared after parsing, the others character by character. For
    // encryptParamsWithJson the parameters are encrypted as the JSON text {"a":"1"} and not as the
    // query string a=1, which is why its data value holds escaped quotes.
    const Case cases[] = {
        {"getToken", "{callback: 'cb'}", token, false},
        {"getUserInfo", "{callback: 'cb'}", *user, false},
        {"userInfo", "{callback: 'cb'}", *user, false},
        {"getGeneralHeader", "{callback: 'cb'}", QStringLiteral("{\"locale\":\"en\"}"), true},
        {"getGeneralUserAndDeviceInfo", "{callback: 'cb'}", deviceInfo, true},
        {"getTheme", "{callback: 'cb'}", QStringLiteral("LIGHT"), false},
        {"getAppName", "{callback: 'cb'}", QStringLiteral("Veltra Trading"), false},
        {"getThemeColor", "{callback: 'cb'}", colors, true},
        {"encryptParams", "{callback: 'cb', params: {a: '1'}}", QStringLiteral("{\"data\":\"enc:a=1\",\"stamp\":7}"),
         true},
        {"encryptParamsWithJson", "{callback: 'cb', params: {a: '1'}}",
         QStringLiteral("{\"data\":\"enc:{\\\"a\\\":\\\"1\\\"}\",\"stamp\":7}"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        const QVariant got = answer(QString::fromLatin1(c.message), QString::fromLatin1(c.body));
        if (c.isJson)
            EXPECT_EQ(json(got.toString()), json(c.expected)) << got.toString().toStdString();
        else
            EXPECT_EQ(got.toString(), c.expected);
    }
}

// An empty token and a missing user both end in a call of cb with no argument, rather than with an
// empty string.
TEST_F(WebViewBridgeTest, EmptyAnswerCallsWithoutArgumentAndNoCallbackCallsNothing)
{
    token.clear();
    user.reset();
    open();
    EXPECT_EQ(answer(QStringLiteral("getToken"), QStringLiteral("{callback: 'cb'}")).toString(),
              QStringLiteral("<none>"));
    EXPECT_EQ(answer(QStringLiteral("getUserInfo"), QStringLiteral("{callback: 'cb'}")).toString(),
              QStringLiteral("<none>"));
    js(QStringLiteral("window.got = undefined"));
    // Neither an empty map nor a body that is no map names a function to call. sync() then makes
    // sure both have been handled, so an undefined window.got means "not called" and not "not
    // yet".
    post(QStringLiteral("getTheme"), QStringLiteral("{}"));
    post(QStringLiteral("getTheme"), QStringLiteral("'not a map'"));
    sync();
    EXPECT_TRUE(js(QStringLiteral("window.got === undefined")).toBool());
}

TEST_F(WebViewBridgeTest, MessagesWithoutAnswerDoTheirWork)
{
    open();
    struct Case
    {
        const char *message;
        const char *body;
        const char *expected; // the service call recorded, "" for none
    };
    // The rows pin how odd input is read. The login address goes to the login service instead of
    // openURL, and isShow counts as true only for a real true, so 'yes' and a null body give 0.
    // The image index must be text within the list: '1' of two images gives 1, while '5', the
    // number 1 and ' -1' fall back to 0. Entries without a url are dropped, and a list that is no
    // array shows nothing.
    const Case cases[] = {
        {"openPage", "{url: 'tallyvane://qmz/app/main'}", "openURL tallyvane://qmz/app/main"},
        {"openPage", "{url: 'tallyvane://qmz/app/login'}", "login 1"},
        {"openPage", "{url: ''}", ""},
        {"pending", "{symbolCode: 'EURUSD'}", "popup EURUSD pending"},
        {"buy", "{symbolCode: 'XAUUSD'}", "popup XAUUSD buy"},
        {"sell", "{}", ""},
        {"analyseEvent", "{eventId: 'open', map: {k: 1}}", "event open k"},
        {"analyseEvent", "{eventId: 'open'}", ""},
        {"toast", "{message: 'Hi'}", "toast Hi"},
        {"toast", "{message: ''}", ""},
        {"orv_showLoading", "{isShow: true}", "activity 1"},
        {"showLoadingDialog", "{isShow: 'yes'}", "activity 0"},
        {"orv_showLoading", "null", "activity 0"},
        {"showImages", "{index: '1', imgList: [{url: 'https://i/a'}, {url: 'https://i/b'}]}",
         "preview https://i/a,https://i/b from 1"},
        {"showImages", "{index: '5', imgList: [{url: 'https://i/a'}, {url: 'https://i/b'}]}",
         "preview https://i/a,https://i/b from 0"},
        {"showImages", "{index: 1, imgList: [{url: 'https://i/a'}, {url: 'https://i/b'}]}",
         "preview https://i/a,https://i/b from 0"},
        {"showImages", "{index: ' -1', imgList: [{url: 'https://i/a'}, {}]}", "preview https://i/a from 0"},
        {"showImages", "{index: '0', imgList: 'x'}", ""},
        {"showShareDialog", "{title: 'T', link: 'https://x.example/a'}", "share 2 items"},
        {"rechargeEvent", "{orderNo: '9'}", ""},
        {"getPhoto", "{callback: 'cb'}", ""},
        {"isShowTrade", "{callback: 'cb'}", ""},
        {"openTradeAccount", "{}", ""},
        {"notABridgeName", "{callback: 'cb'}", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.message) + " " + c.body);
        calls.clear();
        js(QStringLiteral("window.got = undefined"));
        // A name the bridge has not registered has no handler object, and posting to it would
        // throw, so the script looks first. Passing both values to one arg() call fills them in a
        // single pass, so text from the body is never taken for a placeholder.
        js(QStringLiteral("window.webkit.messageHandlers['%1'] ? post('%1', %2) : null")
               .arg(QString::fromLatin1(c.message), QString::fromLatin1(c.body)));
        sync();
        // Comparing the joined list also catches a second, unexpected service call, and the check
        // after it catches an unexpected answer to the page.
        EXPECT_EQ(calls.join(u'|'), QString::fromLatin1(c.expected));
        EXPECT_TRUE(js(QStringLiteral("window.got === undefined")).toBool());
    }
    // The opener sees every bridge message after the bridge, known to do nothing or not.
    EXPECT_TRUE(blockSaw.contains(QStringLiteral("rechargeEvent")));
    EXPECT_TRUE(blockSaw.contains(QStringLiteral("getPhoto")));
}

TEST_F(WebViewBridgeTest, ShareMenuAndBackForwardFlag)
{
    open();
    post(QStringLiteral("showShareMenu"), QStringLiteral("{isShow: true, title: 'T', link: 'https://x.example'}"));
    post(QStringLiteral("enablBackAndForward"), QStringLiteral("{enable: false}"));
    sync();
    // Fatal on purpose, as the button is used below.
    ASSERT_NE(screen->rightBarButton(), nullptr);
    EXPECT_FALSE(screen->messageHandler()->disableBackAndForward());
    Screenshots::save(screen, QStringLiteral("webview_bridge_page"));
    calls.clear();
    // Clicking by name needs no knowledge of the button's class. The call is direct, so the share
    // sheet is recorded by the time it returns and no waiting is needed.
    QMetaObject::invokeMethod(screen->rightBarButton(), "click");
    EXPECT_EQ(calls, QStringList{QStringLiteral("share 2 items")});
    // A message without isShow counts as "do not show" and takes the button away again, even
    // though it carries a title.
    post(QStringLiteral("showShareMenu"), QStringLiteral("{title: 'T'}"));
    sync();
    EXPECT_EQ(screen->rightBarButton(), nullptr);
}

TEST_F(WebViewBridgeTest, DialogButtonsCallTheNamedPageFunctions)
{
    open();
    // No negativeStr is given, so the cancel button falls back to "Cancel" while the other shows
    // the given "Go".
    post(
        QStringLiteral("showDialog"),
        QStringLiteral("{title: 'T', desc: 'D', positiveStr: 'Go', positiveCallback: 'pos', negativeCallback: 'neg'}"));
    sync();
    EXPECT_EQ(calls.value(0), QStringLiteral("alert [T] [D] Cancel(cancel),Go"));
    ASSERT_EQ(alertActions.size(), 2u);
    // The handler starts the page function asynchronously, so the result is polled. The second tap
    // overwrites "positive" with "negative", which is why no reset is needed between them.
    alertActions[1].handler();
    EXPECT_TRUE(QTest::qWaitFor([&] { return js(QStringLiteral("window.got")).toString() == u"positive"; }, 3000));
    alertActions[0].handler();
    EXPECT_TRUE(QTest::qWaitFor([&] { return js(QStringLiteral("window.got")).toString() == u"negative"; }, 3000));

    // An empty map: empty texts, the two standard buttons, and nothing called.
    calls.clear();
    js(QStringLiteral("window.got = undefined"));
    post(QStringLiteral("showDialog"), QStringLiteral("{}"));
    sync();
    EXPECT_EQ(calls.value(0), QStringLiteral("alert [] [] Cancel(cancel),Confirm"));
    for (BridgeAlertAction &action : alertActions)
        action.handler();
    // Script for the page runs in order, so a call wrongly sent by the handlers would have run
    // before this returns.
    sync();
    EXPECT_TRUE(js(QStringLiteral("window.got === undefined")).toBool());
}

TEST_F(WebViewBridgeTest, PageOnAHostThatIsNotAllowedGetsOnlyCloseAndRecharge)
{
    // The same server and page under another host name, which the allow list does not contain.
    open(QStringLiteral("localhost"));
    for (const char *message : {"getToken", "getUserInfo", "getGeneralUserAndDeviceInfo", "encryptParams"})
        post(QString::fromLatin1(message), QStringLiteral("{callback: 'cb', params: {a: '1'}}"));
    post(QStringLiteral("openPage"), QStringLiteral("{url: 'tallyvane://qmz/app/main'}"));
    // The image itself lies on the allowed address, so a refusal here can only be due to the
    // page's host.
    post(QStringLiteral("saveImage"), QStringLiteral("{image: '%1/img.png'}").arg(server.baseUrl()));
    post(QStringLiteral("rechargeEvent"), QStringLiteral("{orderNo: '9'}"));
    // Changes announced by the app must not reach such a page either. The listener may not have
    // been registered, and calling an empty function would throw.
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    if (accountChanged)
        accountChanged();
    // Sent last and awaited through its service call: messages are handled in order, so the
    // earlier ones are done by then. sync() is no help here because it depends on an answer to the
    // page.
    post(QStringLiteral("close"), QStringLiteral("{}"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.contains(QStringLiteral("remove 1")); }, 5000));
    // Give anything wrongly sent a chance to arrive before looking.
    js(QStringLiteral("1"));
    EXPECT_TRUE(js(QStringLiteral("window.got === undefined")).toBool());
    EXPECT_EQ(js(QStringLiteral("window.logins.length + window.accounts.length")).toInt(), 0);
    EXPECT_EQ(calls, QStringList{QStringLiteral("remove 1")});
    EXPECT_EQ(blockSaw, (QStringList{QStringLiteral("rechargeEvent"), QStringLiteral("close")}));
    // The handlers are off after close although the fake service only recorded the removal and
    // left the screen in place.
    EXPECT_FALSE(screen->handlersRegistered());
}

TEST_F(WebViewBridgeTest, LoginAndAccountChangesReachThePage)
{
    open();
    // Each announcement must carry the token valid at that moment; reading it later would give the
    // page the empty one twice.
    token = QStringLiteral("t1");
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    token.clear();
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    EXPECT_TRUE(QTest::qWaitFor([&] { return js(QStringLiteral("window.logins.length")).toInt() == 2; }, 3000));
    // The empty token arrives as an empty string, unlike in a reply to getToken. A call without an
    // argument would show up here as null.
    EXPECT_EQ(js(QStringLiteral("JSON.stringify(window.logins)")).toString(), QStringLiteral("[\"t1\",\"\"]"));

    ASSERT_TRUE(bool(accountChanged));
    accountChanged();
    // Without an account the page still gets an object, with empty texts and underReview false,
    // rather than a call without an argument.
    account.reset();
    accountChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return js(QStringLiteral("window.accounts.length")).toInt() == 2; }, 3000));
    EXPECT_EQ(json(js(QStringLiteral("window.accounts[0]")).toString()),
              json(QStringLiteral("{\"accountId\":\"A1\",\"accountType\":\"STANDARD\",\"underReview\":true}")));
    EXPECT_EQ(json(js(QStringLiteral("window.accounts[1]")).toString()),
              json(QStringLiteral("{\"accountId\":\"\",\"accountType\":\"\",\"underReview\":false}")));
}

TEST_F(WebViewBridgeTest, HiddenScreenReceivesNoMessages)
{
    open();
    screen->hide();
    EXPECT_FALSE(screen->handlersRegistered());
    // post() returns after its script has run, so both messages are surely sent while the screen
    // is hidden.
    post(QStringLiteral("getToken"), QStringLiteral("{callback: 'cb'}"));
    post(QStringLiteral("toast"), QStringLiteral("{message: 'hidden'}"));
    screen->show();
    EXPECT_TRUE(screen->handlersRegistered());
    // Messages sent while hidden are lost, not queued: after the screen is back and a later
    // message has been answered, neither has had an effect.
    sync();
    EXPECT_TRUE(js(QStringLiteral("window.got === undefined")).toBool());
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(WebViewBridgeTest, CloseTakesTheScreenOffAndCloseBlockRunsOnRelease)
{
    open();
    bool closed = false;
    // Runs when the screen is destroyed, not when the page asks to close. The fake service keeps
    // the screen alive, so the two moments can be told apart.
    screen->didCloseBlock = [&] { closed = true; };
    post(QStringLiteral("close"), QStringLiteral("null"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !calls.isEmpty(); }, 5000));
    EXPECT_EQ(calls, QStringList{QStringLiteral("remove 1")});
    EXPECT_FALSE(closed);
    delete screen;
    // Keeps TearDown from deleting the screen again.
    screen = nullptr;
    EXPECT_TRUE(closed);
}

TEST_F(WebViewBridgeTest, SavesAllowListedImagesToTheAlbum)
{
    open();
    // This image is on a host outside the allow list. The exact comparison below shows that it
    // caused neither a save nor a toast; both recorded lines belong to the second image.
    post(QStringLiteral("saveImage"), QStringLiteral("{image: 'https://evil.example/x.png'}"));
    post(QStringLiteral("saveImage"), QStringLiteral("{image: '%1/img.png'}").arg(server.baseUrl()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() >= 2; }, 5000));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("album 3x3"), QStringLiteral("toast Successful")}));
}

TEST_F(WebViewBridgeTest, PageSeesTheAppUserAgentAndTitle)
{
    open();
    EXPECT_TRUE(js(QStringLiteral("navigator.userAgent")).toString().endsWith(QStringLiteral(" dazor_oDO/1.0.0")));
    EXPECT_EQ(screen->navigationTitle(), QStringLiteral("Bridge test"));
    // The title change reaches the app asynchronously. The check asks only that the old title is
    // gone, not what replaces it.
    js(QStringLiteral("document.title = ''"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->navigationTitle() != u"Bridge test"; }, 3000));
}

TEST_F(WebViewBridgeTest, OnTheKitNavigationStackHandlersFollowTheScreenOnDisplay)
{
    KitAnimation::setScale(0);
    QWidget window;
    window.resize(375, 812);
    window.show();
    // A plain root controller lies under the screen, so one controller must remain after the
    // close.
    auto *nav = new NavigationController(new BaseViewController);
    KeyWindow::setRootViewController(nav, &window);
    screen = new WebViewController(QUrl(server.baseUrl() + QStringLiteral("/bridge.html")), QStringLiteral("Start"));
    bool closed = false;
    screen->didCloseBlock = [&] { closed = true; };
    screen->loadViewIfNeeded();
    QSignalSpy loaded(screen->webview(), &QWebEngineView::loadFinished);
    // Pushing puts the screen on display in place of show(), and the spy is again set up
    // beforehand.
    nav->pushViewController(screen, false);
    ASSERT_TRUE(loaded.wait(15000) || !loaded.isEmpty());
    EXPECT_TRUE(screen->handlersRegistered());
    EXPECT_EQ(screen->navigationTitle(), QStringLiteral("Bridge test"));
    post(QStringLiteral("showShareMenu"), QStringLiteral("{isShow: true}"));
    sync();
    Screenshots::save(&window, QStringLiteral("webview_in_navigation"));

    // Covering the screen must switch its handlers off at once, and uncovering it must switch them
    // on again.
    auto *over = new BaseViewController;
    nav->pushViewController(over, false);
    EXPECT_FALSE(screen->handlersRegistered());
    nav->popViewController(false);
    EXPECT_TRUE(screen->handlersRegistered());

    post(QStringLiteral("close"), QStringLiteral("{}"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));
    // The stack has let go of the screen and it has been destroyed, as didCloseBlock shows, so
    // TearDown must not touch the pointer.
    screen = nullptr;
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    // The window is a local object and must not stay registered as the key window after this
    // function ends.
    KeyWindow::setRootViewController(nullptr, nullptr);
}

TEST_F(WebViewBridgeTest, ScriptPanelsCompleteWithTheTappedButton)
{
    open();
    // The panel's buttons are tapped on the next turn of the loop, while the page waits for its answer.
    int tap = 0;
    // Replaces the fixture's fake with one that also taps a button, because a script panel holds
    // the page's script until it is completed.
    BridgeServices::shared().showAlert = [&](QWidget *, const QString &title, const QString &message,
                                             std::vector<BridgeAlertAction> actions) {
        QStringList titles;
        for (const BridgeAlertAction &a : actions)
            titles << a.title + (a.cancelStyle ? QStringLiteral("(cancel)") : QString());
        record(QStringLiteral("alert [%1] [%2] %3").arg(title, message, titles.join(u',')));
        // The handler is copied into the timer's lambda because actions is gone when this call
        // returns. The value of tap is read now, when the alert appears.
        QTimer::singleShot(0, [handler = actions.at(tap).handler] { handler(); });
    };
    BridgeServices::shared().showTextInput = [&](QWidget *, const QString &text, const QString &placeholder,
                                                 std::function<void(const QString &)> done) {
        record(QStringLiteral("input [%1] [%2]").arg(text, placeholder));
        done(QString()); // the user cleared the field
    };
    // 'after' is returned only if the script goes on once the alert has been completed.
    EXPECT_EQ(js(QStringLiteral("alert('Note'); 'after'")).toString(), QStringLiteral("after"));
    EXPECT_FALSE(js(QStringLiteral("confirm('Sure?')")).toBool());
    // Index 0 was Cancel and made confirm() false; index 1 is Confirm and makes it true.
    tap = 1;
    EXPECT_TRUE(js(QStringLiteral("confirm('Sure?')")).toBool());
    // A cleared field gives the page an empty text, not the default 'Ann', which the panel
    // received as its initial text.
    EXPECT_EQ(js(QStringLiteral("prompt('Name', 'Ann')")).toString(), QString());
    EXPECT_EQ(calls, (QStringList{QStringLiteral("alert [] [Note] ") + localized(QStringLiteral("Btn_IKnow")),
                                  QStringLiteral("alert [] [Sure?] Cancel(cancel),Confirm"),
                                  QStringLiteral("alert [] [Sure?] Cancel(cancel),Confirm"),
                                  QStringLiteral("input [Ann] [Name]")}));
}

// A backquote would end the literal, a backslash would start an escape and "${" would start a
// substitution, so each gets a backslash in front. A "$" without a following brace and a lone "{"
// stay as they are, as the end of the last case shows.
TEST(WebViewMessageHandlerScript, EscapesTextForATemplateLiteral)
{
    struct Case
    {
        const char *label;
        std::optional<QString> text;
        QString script;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("LIGHT"), QStringLiteral("cb(`LIGHT`)")},
        {"no text", std::nullopt, QStringLiteral("cb()")},
        {"empty text", QString(), QStringLiteral("cb()")},
        {"specials", QStringLiteral("a`b\\c${d}$e{"), QStringLiteral("cb(`a\\`b\\\\c\\${d}$e{`)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(WebViewMessageHandler::replyScript(QStringLiteral("cb"), c.text), c.script);
    }
}

} // namespace
