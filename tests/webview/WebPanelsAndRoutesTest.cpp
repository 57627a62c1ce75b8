/*
 * Opens web pages on a navigation stack in a plain test window and checks what their scripts bring
 * up there: alerts, the busy cover, the image viewer, the share sheet and routed links. SetUp
 * pushes the first page and keeps it in screen; js() makes that page act, and the tests then look
 * for the resulting widget below the window. A test that closes the page or opens another sets
 * screen anew, because js() talks to whatever it points at. The animation scale, the bridge
 * services and the allowed hosts are shared beyond one test, so TearDown sets them again.
 */
#include "app/WebWiring.h"
#include "base/controller/BaseViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertController.h"
#include "base/popup/ShareSheet.h"
#include "base/view/ActivityIndicatorView.h"
#include "base/view/KitAnimation.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageViewer.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/pagehost/ui/Orvantel.h"
#include "tool/webview/WebViewController.h"
#include "tool/webview/WindowComposition.h"

#include "BridgeDemoPage.h"
#include "SandboxServer.h"
#include "shell/ShellFakes.h"
#include "support/Screenshots.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <gtest/gtest.h>

// The in-app web page with the app's own services: its script panels and busy cover are the kit's, and links it
// opens through either page bridge reach the router as coming from outside the app.
namespace {

// post() sends a message to the named native handler. sync() counts its own calls in
// window.synced, which lets a test see from outside that a callback has run.
const char *const page = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Panels</title>
<script>
function post(name, body) { window.webkit.messageHandlers[name].postMessage(body); }
function sync() { window.synced = (window.synced || 0) + 1; }
</script></head><body><p>Panels test page</p></body></html>)";

class WebPanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before anything is shown, so the whole test runs at scale 0; TearDown sets it to 1
        // for the tests that follow.
        KitAnimation::setScale(0);
        BridgeServices::reset();
        ASSERT_NE(server.start(), 0);
        AppConfig::shared().setValue(QStringLiteral("web/allowedHosts"), server.baseUrl());
        server.setHandler(QStringLiteral("GET"), QStringLiteral("/panels.html"), [](const SandboxRequest &) {
            SandboxReply reply;
            reply.raw = QByteArray(page);
            reply.contentType = "text/html; charset=utf-8";
            return reply;
        });
        window.resize(375, 812);
        window.show();
        // A plain controller lies under the page, so the stack still has a root when a test pops
        // the page.
        nav = new NavigationController(new BaseViewController);
        KeyWindow::setRootViewController(nav, &window);
        screen = new WebViewController(QUrl(server.baseUrl() + QStringLiteral("/panels.html")));
        // The view is loaded before the push so that the spy can be attached to the web view
        // before the page is shown, and no finished load is missed.
        screen->loadViewIfNeeded();
        QSignalSpy loaded(screen->webview(), &QWebEngineView::loadFinished);
        nav->pushViewController(screen, false);
        ASSERT_TRUE(loaded.wait(15000) || !loaded.isEmpty());
    }
    void TearDown() override
    {
        // The window is a member and still exists here; it is taken out of KeyWindow before it is
        // destroyed.
        KeyWindow::setRootViewController(nullptr, nullptr);
        BridgeServices::reset();
        AppConfig::shared().setValue(QStringLiteral("web/allowedHosts"), QString());
        KitAnimation::setScale(1);
    }

    // Waits for the script's value in a running event loop. A script that opens a panel answers
    // only after the panel is closed, so timers that fire during this wait can tap its buttons.
    QVariant js(const QString &script)
    {
        auto result = std::make_shared<std::optional<QVariant>>();
        screen->webview()->page()->runJavaScript(script, [result](const QVariant &v) { *result = v; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result->has_value(); }, 10000)) << script.toStdString();
        return result->value_or(QVariant());
    }

    // Finds the alert a user could answer now, or null. One that is already being dismissed is
    // passed over, so a tap cannot land on the previous panel.
    AlertController *shownAlert()
    {
        for (AlertController *alert : window.findChildren<AlertController *>())
            if (alert->isVisible() && !alert->isBeingDismissed())
                return alert;
        return nullptr;
    }

    QWidget window;
    NavigationController *nav = nullptr;
    WebViewController *screen = nullptr;
    SandboxServer server;
};

// A page's view goes with the page, and on a display with OpenGL (where a window composes through it while a page
// is on it) the window repaints by plain raster again once the page is closed; a page opened later composes again.
TEST_F(WebPanels, AClosedPageLeavesNoViewAndNoComposition)
{
    QTest::qWait(500);
    // Read after a short pause that gives the window time to start composing. Where it is false,
    // the check that a later page composes again is skipped.
    const bool composing = WindowComposition::composesTextures(&window);
    // The first round closes the page from SetUp, the second closes the one the first round
    // opened.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first page" : "a later page");
        nav->popViewController(false);
        // Cleared because the popped page is expected to go away; nothing may use the old pointer
        // until the new page is assigned.
        screen = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChildren<QWebEngineView *>().isEmpty(); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !WindowComposition::composesTextures(&window); }, 3000));

        screen = new WebViewController(QUrl(server.baseUrl() + QStringLiteral("/panels.html")));
        screen->loadViewIfNeeded();
        QSignalSpy loaded(screen->webview(), &QWebEngineView::loadFinished);
        nav->pushViewController(screen, false);
        ASSERT_TRUE(loaded.wait(15000) || !loaded.isEmpty());
        EXPECT_EQ(js(QStringLiteral("document.title")).toString(), QStringLiteral("Panels"));
        if (composing) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return WindowComposition::composesTextures(&window); }, 5000));
        }
    }
}

// Each case runs a script that blocks on its panel, lets a timer play the user, and compares the
// script's value and the button titles with the expected ones.
TEST_F(WebPanels, ScriptPanelsAreKitAlertsAnsweredByTheirButtons)
{
    struct Case
    {
        const char *label;
        const char *script;
        QStringList buttons;
        // Index into buttons, and also the number at the end of the tapped widget's object name,
        // such as alertAction1 for the confirm button.
        int tap;
        // No value means nothing is typed. An empty string is a value: the field is cleared and
        // left empty, so the prompt cleared case expects "" and not the preset "Ann".
        std::optional<QString> typed;
        QVariant result;
    };
    const QString iKnow = localized(QStringLiteral("Btn_IKnow"));
    const QString cancel = localized(QStringLiteral("Btn_Cancel"));
    const QString confirm = localized(QStringLiteral("Btn_Confirm"));
    // alert() has no value of its own, so the first script ends in 'after', which is reached only
    // once the panel has been answered.
    const Case cases[] = {
        {"alert waits for its one button", "alert('Your order was placed.'); 'after'", {iKnow}, 0, {}, "after"},
        {"confirm cancelled", "confirm('Leave this page?')", {cancel, confirm}, 0, {}, false},
        {"confirm confirmed", "confirm('Leave this page?')", {cancel, confirm}, 1, {}, true},
        {"prompt gives what was typed", "prompt('Nickname', 'Ann')", {confirm}, 0, QStringLiteral("Bob"), "Bob"},
        {"prompt cleared", "prompt('Nickname', 'Ann')", {confirm}, 0, QString(), ""},
    };
    // Kept outside the loop, so one picture is saved of the first alert and one of the first
    // prompt, not one for each case.
    bool shot = false;
    bool promptShot = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The page waits for its answer, so the user's taps come from the event loop the panel runs.
        QStringList seen;
        QString preset;
        QTimer user;
        user.setInterval(30);
        QObject::connect(&user, &QTimer::timeout, [&] {
            AlertController *alert = shownAlert();
            if (!alert)
                return;
            // Stopped before the tap, so each case answers its panel once and records the button
            // titles once.
            user.stop();
            for (int i = 0; i < int(alert->actions().size()); ++i)
                seen << alert->actions()[std::size_t(i)].title;
            if (!shot) {
                shot = true;
                Screenshots::save(&window, QStringLiteral("webview_alert_popup"));
            }
            // Only the prompt cases are expected to have a text field; alert and confirm go
            // straight to the button.
            if (QLineEdit *field = alert->textField(0)) {
                preset = field->text();
                if (c.typed) {
                    // The preset is removed first, or the typed "Bob" would be added to "Ann".
                    field->selectAll();
                    QTest::keyClick(field, Qt::Key_Backspace);
                    QTest::keyClicks(field, *c.typed);
                }
                if (!promptShot) {
                    promptShot = true;
                    Screenshots::save(&window, QStringLiteral("webview_prompt_popup"));
                }
            }
            auto *button = alert->findChild<QWidget *>(QStringLiteral("alertAction%1").arg(c.tap));
            // A failure here leaves only this lambda. The timer is already stopped, so the panel
            // stays unanswered and js() reports its timeout.
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        });
        user.start();
        EXPECT_EQ(js(QString::fromLatin1(c.script)), c.result);
        EXPECT_EQ(seen, c.buttons);
        if (c.typed) {
            EXPECT_EQ(preset, QStringLiteral("Ann"));
        }
        for (QWidget *top : QApplication::topLevelWidgets()) {
            EXPECT_FALSE(qobject_cast<QDialog *>(top) && top->isVisible()) << "a desktop dialog showed";
        }
        // The next case starts only when no alert is showing, so its timer cannot answer this one
        // again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() == nullptr; }, 3000));
    }
}

// The cover is raised through one message and taken away through the other, so both must act on
// the same indicator. The boolean true shows it; the string 'yes' is expected to hide it.
TEST_F(WebPanels, BusyCoverIsTheKitIndicatorOverThePage)
{
    js(QStringLiteral("post('orv_showLoading', {isShow: true})"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return activityIndicator(screen) != nullptr; }, 5000));
    EXPECT_TRUE(activityIndicator(screen)->isVisible());
    EXPECT_TRUE(activityIndicator(screen)->isAnimating());
    // The page underneath takes no clicks while covered.
    const QPoint centre = screen->rect().center();
    EXPECT_NE(screen->childAt(centre), nullptr);
    // childAt() gives the widget a click at the centre would hit, and it must not belong to the
    // web view.
    EXPECT_FALSE(screen->webview()->isAncestorOf(screen->childAt(centre)));
    js(QStringLiteral("post('showLoadingDialog', {isShow: 'yes'})"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return activityIndicator(screen) == nullptr; }, 5000));
}

TEST_F(WebPanels, SandboxDemoPageOpensTheImageViewerAndTheShareSheet)
{
    // Built on the fixture's server before its address is loaded.
    BridgeDemoPage demo(server);
    auto *demoScreen = new WebViewController(QUrl(server.baseUrl() + QLatin1String(BridgeDemoPage::Path)));
    demoScreen->loadViewIfNeeded();
    QSignalSpy loaded(demoScreen->webview(), &QWebEngineView::loadFinished);
    nav->pushViewController(demoScreen, false);
    ASSERT_TRUE(loaded.wait(15000) || !loaded.isEmpty());
    // From here js() has to talk to the demo page, which now lies above the page from SetUp.
    screen = demoScreen;

    js(QStringLiteral("document.getElementById('images').click()"));
    // A QPointer turns null when its object is destroyed, which is how the test later sees that
    // Escape has closed the viewer.
    QPointer<ImageViewer> viewer;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (viewer = window.findChild<ImageViewer *>()) != nullptr; }, 5000));
    EXPECT_EQ(viewer->count(), 3);
    // Indexes count from 0: the viewer opens on the second of three pictures, and the right arrow
    // moves it to index 2, the last.
    EXPECT_EQ(viewer->currentIndex(), 1);
    // The picture may arrive after the viewer does, so its size is checked only once it is there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer->image(1).isNull(); }, 5000));
    EXPECT_EQ(viewer->image(1).size(), QSize(360, 240));
    QTest::keyClick(viewer, Qt::Key_Right);
    EXPECT_EQ(viewer->currentIndex(), 2);
    QTest::keyClick(viewer, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer; }, 3000));

    js(QStringLiteral("document.getElementById('share').click()"));
    ShareSheet *sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The sheet may exist before it is visible, so both are awaited; the pointer found
            // here is used by the checks below.
            sheet = window.findChild<ShareSheet *>();
            return sheet && sheet->isVisible();
        },
        5000));
    EXPECT_EQ(sheet->title(), QStringLiteral("Veltra Trading"));
    EXPECT_EQ(sheet->image().size(), QSize(360, 240));
    Screenshots::save(&window, QStringLiteral("webview_share_sheet"));
    auto *copy = sheet->findChild<QWidget *>(QStringLiteral("shareCopyLink"));
    ASSERT_NE(copy, nullptr);
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    // Only the end of the copied link is compared, which leaves the server's address out of the
    // check.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text().endsWith(BridgeDemoPage::Path); }, 3000));
}

TEST_F(WebPanels, PagesOpenLinksAsOutsideCallers)
{
    ShellFixture shell(true);
    // SetUp has reset the services, so the app's own wiring is installed here, before the first
    // message is sent.
    WebWiring::installBridge();
    const QString base = QStringLiteral("tallyvane://qmz");
    // The jsonParam value is percent-encoded JSON and reads {"symbolCode":"XAUUSD"}.
    const QString alarm = base + QStringLiteral("/market/alarm/detail?jsonParam=%7B%22symbolCode%22%3A%22XAUUSD%22%7D"
                                                "&detailFlag=0");
    enum class From { webPage, embeddedPage };
    struct Case
    {
        const char *label;
        From from;
        QString link;
        QStringList events;
        int popups;
    };
    // The toast and warning links must leave no event and no popup. The setting link must push its
    // screen through both bridges, which shows that links do get through and that the empty
    // results are not just a dead connection.
    const Case cases[] = {
        {"web page toast", From::webPage, base + QStringLiteral("/app/toast?toast=You%20won"), {}, 0},
        {"web page warning", From::webPage, alarm, {}, 0},
        {"web page setting", From::webPage, base + QStringLiteral("/app/setting"), {"push SettingViewController"}, 0},
        {"embedded page toast", From::embeddedPage, base + QStringLiteral("/app/toast?toast=You%20won"), {}, 0},
        {"embedded page warning", From::embeddedPage, alarm, {}, 0},
        {"embedded page setting",
         From::embeddedPage,
         base + QStringLiteral("/app/setting"),
         {"push SettingViewController"},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared for each case, so a push from an earlier link is not counted again.
        shell.host->events.clear();
        shell.host->popups.clear();
        if (c.from == From::webPage) {
            // Messages are handled in order: once the later answer has arrived, openPage has run.
            const int before = js(QStringLiteral("window.synced || 0")).toInt();
            // The counter is undefined until sync() first runs, hence the "|| 0": the first case
            // reads 0 and waits for at least 1. The link is put in by a single arg(), so percent
            // codes in it, such as %20, are not taken for place markers.
            js(QStringLiteral("post('openPage', {url: '%1'}); post('getTheme', {callback: 'sync'})").arg(c.link));
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return js(QStringLiteral("window.synced || 0")).toInt() > before; }, 5000));
        } else {
            bool answered = false;
            // No page takes part here: the call goes straight to the embedded page's bridge, and
            // its answer is expected before the call returns.
            Orvantel::shared().handleMethodCall(
                MethodCall{QStringLiteral("openPage"), QVariantMap{{QStringLiteral("url"), c.link}}},
                MethodResult([&](const MethodResult::Reply &) { answered = true; }));
            EXPECT_TRUE(answered);
        }
        EXPECT_EQ(shell.host->events, c.events);
        EXPECT_EQ(int(shell.host->popups.size()), c.popups);
    }
}

} // namespace
