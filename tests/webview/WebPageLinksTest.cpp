/*
 * Serves small HTML pages from a local server, opens them in a web view and checks which addresses
 * reach the desktop's handlers. The fixture sends the page's external addresses to SystemOpener,
 * registers a desktop entry for three schemes and collects what arrives in a UrlCatcher. Scripted
 * attempts go in through js(), real ones through click(), which turns an element into a mouse
 * position. Both helpers work on the screen that open() creates, so a test calls open() first. The
 * last test needs no page and asks WebViewPage::isExternal directly.
 */
#include "platform/AppConfig.h"
#include "platform/ui/SystemOpener.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/webview/WebViewController.h"
#include "tool/webview/WebViewPage.h"

#include "SandboxServer.h"
#include "support/QStringPrinter.h"
#include "support/UrlCatcher.h"
#include "support/core/TestDesktop.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

// Links of a broker page that lead out of the app: only a link the user clicks in the page itself starts the
// desktop's handler; a script, a form, a refresh or an embedded frame starts nothing.
namespace {

// The page refreshes itself to a phone number as soon as it has loaded.
const char *const linksPage = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Links</title>
<meta http-equiv="refresh" content="0;url=tel:+441632960009">
<style>body { margin: 0 } a { display: block; height: 60px }</style></head><body>
<a id="call" href="tel:+441632960001">Call us</a>
<a id="odd" href="telx-odd:+441632960002">Odd</a>
<a id="telnet" href="telnet://198.51.100.7">Terminal</a>
<a id="scripted" href="tel:+441632960003">Scripted</a>
<form id="form" action="tel:+441632960004"></form>
<iframe id="frame" src="/frame.html" style="border: 0; width: 300px; height: 80px"></iframe>
</body></html>)";

// Comes from the same server as the page around it, so scripts of the outer page may reach into
// frames[0].document and click() can find the link inside.
const char *const framePage = R"(<!doctype html>
<html><head><meta charset="utf-8"></head><body style="margin: 0">
<a id="call" href="tel:+441632960005" style="display: block; height: 60px">Call from a frame</a>
</body></html>)";

// The tel numbers in the pages and in the scripted attempts all differ, so an unexpected address
// in the catcher tells which attempt let it out; this one ends in 06.
const char *const refreshPage = R"(<meta http-equiv="refresh" content="0;url=tel:+441632960006">)";

// A payment page whose button sends the browser to the payment app from its click handler.
const char *const paymentPage = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Pay</title>
<style>body { margin: 0 } button { display: block; width: 200px; height: 60px }</style></head><body>
<button id="pay" onclick="location.href = 'gpay://upi/pay?pa=veltra@axis&pn=Veltra&am=100.00&cu=INR'">Pay with UPI</button>
</body></html>)";

class WebPageLinksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes before the opener is set, so it cannot undo it.
        BridgeServices::reset();
        // As the app wires it: the page's external addresses go to the system's opener.
        BridgeServices::shared().openExternalURL = [](const QUrl &url) { SystemOpener::open(url); };
        ASSERT_NE(server.start(), 0);
        // The base URL is read only after start() has succeeded.
        AppConfig::shared().setValue(QStringLiteral("web/allowedHosts"), server.baseUrl());
        // The paths have to match the pages: linksPage embeds /frame.html, and one scripted
        // attempt embeds /refresh.html.
        serve(QStringLiteral("/links.html"), linksPage);
        serve(QStringLiteral("/frame.html"), framePage);
        serve(QStringLiteral("/refresh.html"), refreshPage);
        serve(QStringLiteral("/pay.html"), paymentPage);

        // The entry claims telx-odd and telnet as well, so when those links open nothing it is the
        // app that held them back, not the lack of a handler.
        desktop.application(QStringLiteral("share/applications/dialler.desktop"),
                            "MimeType=x-scheme-handler/tel;x-scheme-handler/telx-odd;x-scheme-handler/telnet;\n");
    }

    void TearDown() override
    {
        // Deleted here, while the server and the catcher still exist, because members are
        // destroyed only after TearDown. It also runs when SetUp has failed; screen is then null
        // and the delete does nothing.
        delete screen;
        BridgeServices::reset();
    }

    // The handler keeps only the pointer and copies the text at each request, so html must outlive
    // the server; the page constants do.
    void serve(const QString &path, const char *html)
    {
        server.setHandler(QStringLiteral("GET"), path, [html](const SandboxRequest &) {
            SandboxReply reply;
            reply.raw = QByteArray(html);
            reply.contentType = "text/html; charset=utf-8";
            return reply;
        });
    }

    // Runs a script in the page and waits up to five seconds for its value. A timeout is recorded
    // as a failure but does not stop the test; the caller then gets an invalid QVariant.
    QVariant js(const QString &script)
    {
        // Shared with the callback, so an answer that comes after the timeout still has somewhere
        // to go. The optional tells "no answer yet" from a script that answered with nothing.
        auto result = std::make_shared<std::optional<QVariant>>();
        screen->webview()->page()->runJavaScript(script, [result](const QVariant &v) { *result = v; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result->has_value(); }, 5000)) << script.toStdString();
        return result->value_or(QVariant());
    }

    // Clicks the middle of an element with the mouse, as the user does; the script finds the element.
    void click(const QString &element)
    {
        // An element's box is relative to its own frame, so the frame's offset is added for links
        // inside one. With a frame whose top is at 240 and a 60 pixel high link at its start, y is
        // 240 + 0 + 30 = 270.
        const QJsonObject box =
            QJsonDocument::fromJson(
                js(QStringLiteral("(() => { const e = %1; const f = e.ownerDocument.defaultView.frameElement;"
                                  " const r = e.getBoundingClientRect(); const o = f ? f.getBoundingClientRect()"
                                  " : {left: 0, top: 0}; return JSON.stringify({x: o.left + r.left + r.width / 2,"
                                  " y: o.top + r.top + r.height / 2}); })()")
                       .arg(element))
                    .toString()
                    .toUtf8())
                .object();
        // The script measures in page pixels, the mouse in widget pixels: at a zoom of 1.25, 270
        // becomes 337 after the cut to int.
        const double zoom = screen->webview()->zoomFactor();
        const QPoint at(int(box.value(QStringLiteral("x")).toDouble() * zoom),
                        int(box.value(QStringLiteral("y")).toDouble() * zoom));
        // The view's focus proxy is the child widget that takes the page's input; a click sent to
        // the view itself would not reach the page.
        QTest::mouseClick(screen->webview()->focusProxy(), Qt::LeftButton, {}, at);
    }

    // Its ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    void open(const QString &path)
    {
        screen = new WebViewController(QUrl(server.baseUrl() + path));
        screen->resize(375, 812);
        screen->loadViewIfNeeded();
        QSignalSpy loaded(screen->webview(), &QWebEngineView::loadFinished);
        screen->show();
        // wait() counts only signals that come after it starts; the second condition accepts a
        // load that finished during show().
        ASSERT_TRUE(loaded.wait(15000) || !loaded.isEmpty());
    }

    SandboxServer server;
    const TestDesktop desktop;
    UrlCatcher catcher{{QStringLiteral("tel"), QStringLiteral("telx-odd"), QStringLiteral("telnet")}};
    WebViewController *screen = nullptr;
};

TEST_F(WebPageLinksTest, OnlyALinkTheUserClicksInThePageStartsTheDesktopHandler)
{
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("/links.html")));
    const QUrl page = screen->webview()->url();
    // Several attempts and one click need the frame's link, so the test goes on only once it
    // exists.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return js(QStringLiteral("!!frames[0].document.getElementById('call')")).toBool(); }, 5000));

    struct Attempt
    {
        const char *label;
        const char *script;
    };
    // The braces around the frame scripts keep each "const f" in its own block; at the top level
    // the second declaration in the same page would be an error.
    const Attempt scripted[] = {
        {"location change", "location.href = 'tel:+441632960010'"},
        {"location assigned", "location.assign('tel:+441632960011')"},
        {"new window", "window.open('tel:+441632960012')"},
        {"scripted click", "document.getElementById('scripted').click()"},
        {"synthetic click event", "document.getElementById('call').dispatchEvent(new MouseEvent('click'))"},
        {"form submit", "document.getElementById('form').submit()"},
        {"frame of an odd scheme", "{ const f = document.createElement('iframe'); f.src = 'telx-odd:+441632960013';"
                                   " document.body.appendChild(f); }"},
        {"frame of a phone number", "{ const f = document.createElement('iframe'); f.src = 'tel:+441632960014';"
                                    " document.body.appendChild(f); }"},
        {"frame navigated", "frames[0].location.href = 'tel:+441632960015'"},
        {"frame navigating the page", "frames[0].eval(\"top.location.href = 'tel:+441632960016'\")"},
        {"refresh in a frame", "{ const f = document.createElement('iframe'); f.src = '/refresh.html';"
                               " document.body.appendChild(f); }"},
    };
    for (const Attempt &a : scripted) {
        SCOPED_TRACE(a.label);
        js(QString::fromLatin1(a.script));
    }
    // Clicks on links of schemes that merely begin like an external one, and on the frame's link, open nothing; the
    // page's own phone link, clicked last, opens.
    click(QStringLiteral("document.getElementById('odd')"));
    click(QStringLiteral("document.getElementById('telnet')"));
    click(QStringLiteral("frames[0].document.getElementById('call')"));
    click(QStringLiteral("document.getElementById('call')"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !catcher.urls.isEmpty(); }, 5000));
    js(QStringLiteral("1")); // anything still on its way has arrived by the answer
    // The whole list is compared, so an extra address fails the test just as a missing one does.
    EXPECT_EQ(catcher.texts(), QStringList{QStringLiteral("tel:+441632960001")});
    EXPECT_EQ(screen->webview()->url(), page);
}

// The user's tap on a button whose click handler sets the location is the user's: the payment app opens, once.
TEST_F(WebPageLinksTest, AButtonTheUserTapsThatSetsTheLocationOpensThePaymentAppOnce)
{
    // Only this test registers a gpay handler, and it collects the address in a catcher of its
    // own; the fixture's catcher must stay empty.
    desktop.application(QStringLiteral("share/applications/upi.desktop"), "MimeType=x-scheme-handler/gpay;\n");
    UrlCatcher payments{{QStringLiteral("gpay")}};
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("/pay.html")));
    const QUrl page = screen->webview()->url();

    click(QStringLiteral("document.getElementById('pay')"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !payments.urls.isEmpty(); }, 5000));
    js(QStringLiteral("1")); // anything still on its way has arrived by the answer
    EXPECT_EQ(payments.texts(),
              QStringList{QStringLiteral("gpay://upi/pay?pa=veltra@axis&pn=Veltra&am=100.00&cu=INR")});
    EXPECT_TRUE(catcher.urls.isEmpty());
    EXPECT_EQ(screen->webview()->url(), page);
}

TEST(WebViewPageExternal, SchemesAndHostsAreComparedWhole)
{
    struct Case
    {
        const char *address;
        bool external;
    };
    // The refused addresses are near misses: telnet and telegram begin with "tel",
    // apps.apple.com.evil.test begins with an accepted host, and the last has "tel:" only in its
    // path. Comparing by prefix or by search would let them through.
    const Case cases[] = {
        {"tel:+441632960001", true},
        {"mailto:help@veltra.test", true},
        {"itms-appss://apps.apple.com/app/id1", true},
        {"gpay://upi/pay?pa=x", true},
        {"phonepe://upi", true},
        {"telnet://198.51.100.7", false},
        {"telegram://chat", false},
        {"telx-odd:+441632960001", false},
        {"mailtox:help@veltra.test", false},
        {"itms-appss://apps.apple.com.evil.test/app/id1", false},
        {"gpay://upi.evil.test/pay", false},
        {"tallyvane://qmz/app/main", false},
        {"https://www.veltra.test/tel:", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(WebViewPage::isExternal(QString::fromLatin1(c.address)), c.external);
    }
}

} // namespace
