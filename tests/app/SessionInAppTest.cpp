/*
 * Ends the user's session under the running app and checks that the login comes up over the tab's
 * root while the old user's page, popups and order sheet go away. Two more tests follow a link
 * from under an open dialog and open an agreement in the app's own web page. To cause an expiry, a
 * test calls forgetSessions() and then has the app send a request, whose reply brings the news.
 * SetUp signs in, launches and then sets a toast sink that keeps the texts, so that announcements
 * can be counted.
 */
#include "AppSandbox.h"
#include "app/CommonClass.h"
#include "app/router/RouteScreens.h"
#include "app/router/Router.h"
#include "base/popup/AlertActionPopupExtraView.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/TextSheetPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/table/TableViewCell.h"
#include "class/home/view/update/UpdatePopup.h"
#include "class/login/view/AgreementViewTool.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/quotation/controller/setting/QuotationSettingColorViewController.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/view/detail/QuotationDetailTranscationOperationView.h"
#include "class/transcation/popup/QuickTranscationPopup.h"
#include "network/RequestContext.h"
#include "support/AppDriving.h"
#include "support/Screenshots.h"
#include "tool/router/RouterType.h"

// The running app when the broker forgets the session, and when a link opens a page under a dialog.
namespace {

class SessionInAppTest : public AppDriving<AppSandbox>
{
protected:
    void SetUp() override
    {
        AppSandbox::SetUp();
        signIn();
        launch();
        // Every toast the request road shows, still shown as the app shows them.
        RequestContext::shared().setToastSink([this](const QString &text) {
            // Kept for counting, then shown by hand, since the sink receives just the text.
            toasts.append(text);
            CommonClass::showToast(text);
        });
    }

    QuotationDetailViewController *openDetail(const QString &code)
    {
        Router::openType(RouterType::quodetail, QStringLiteral("symbolCode=") + code);
        QuotationDetailViewController *page = waitFront<QuotationDetailViewController>();
        // A page whose more button is not enabled within five seconds counts as not opened, though
        // it is in front: the caller gets null. A null from waitFront() is passed on as it is.
        if (page && !QTest::qWaitFor([&] { return page->moreButton()->isEnabled(); }, 5000))
            return nullptr;
        return page;
    }

    // One entry for each toast, repeats included, so count() tells a single announcement from
    // several.
    QStringList toasts;
};

TEST_F(SessionInAppTest, AnExpiredSessionEndsOnceAndTheLoginComesOverTheTabsRoot)
{
    bool loaded = false;
    // Fetched while the session still holds, so this request cannot be the one that meets the
    // expiry. The callback's argument is ignored; what matters is that the reply has come.
    QuotationManager::shared().requestWatchList([&loaded](bool) { loaded = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 5000));
    // A QPointer turns null when its object is deleted, which is how the test later sees that the
    // page is gone.
    QPointer<QuotationDetailViewController> page = openDetail(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    // Stack and root are read now, as the page will not be there to ask after the session has
    // ended.
    NavigationController *stack = page->navigationController();
    ViewController *root = stack->viewControllers().front();

    // The broker restarts and forgets the session; the user taps the star three times.
    sandbox->api.forgetSessions();
    // The taps follow each other without a wait, so several requests can meet the same expiry; the
    // count below still allows one announcement.
    for (int i = 0; i < 3; ++i)
        tap(page->starButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return RouteScreens::isLoginOrRegister(CommonClass::topViewController()) && settle(); }, 5000))
        << "the login screen comes";
    QTest::qWait(300); // the other replies arrive
    EXPECT_FALSE(session->isLoggedIn()) << "the session ended as at launch";
    EXPECT_EQ(toasts.count(QStringLiteral("Login expired, please log in again")), 1) << toasts.join(u'|').toStdString();
    // The root and the login make 2: the quotation page that lay between them has been taken out.
    ASSERT_EQ(stack->viewControllers().size(), 2u);
    EXPECT_EQ(stack->viewControllers().front(), root) << "the login is over the tab's root";
    EXPECT_TRUE(page.isNull()) << "the page of the ended session is gone, whoever signs in next";
    Screenshots::save(wiring->window(), QStringLiteral("login-after-expiry"));

    // Signed in again, a later expiry is announced again.
    signIn();
    // This sign-in did not go through the login screen, so the test posts the change itself and
    // then pops the login that is still on the stack.
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    stack->popViewController(false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(CommonClass::topViewController(), root);
    page = openDetail(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    sandbox->api.forgetSessions();
    tap(page->starButton());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return RouteScreens::isLoginOrRegister(CommonClass::topViewController()); }, 5000));
    // The list is not cleared in between, so 2 is one announcement from each expiry.
    EXPECT_EQ(toasts.count(QStringLiteral("Login expired, please log in again")), 2);
}

// The launch popups of a user who leaves go with the session, shown or waiting; a forced update belongs to nobody
// and stays over the next user's login.
TEST_F(SessionInAppTest, ASessionEndTakesTheUsersPopupsAndKeepsAForcedUpdate)
{
    // expiry chooses between a session forgotten by the broker and a logout in the app.
    // updateFirst puts the forced update ahead of the two user popups, which makes it the one
    // showing when the session ends.
    struct Case
    {
        const char *name;
        bool expiry;
        bool updateFirst;
    };
    const Case cases[] = {
        {"an expiry with the update waiting behind two", true, false},
        {"a logout with the update waiting behind two", false, false},
        {"an expiry with the update showing and two behind it", true, true},
    };
    // Makes a popup that belongs to the signed-in user. The caller holds it in a QPointer, because
    // it may be deleted along with the session.
    const auto userPopup = [](const QString &title) {
        auto *popup = new AlertActionPopupView(title, AttributedString(QStringLiteral("for the demo user")),
                                               {{QStringLiteral("OK"), AlertActionType::sure, {}}});
        popup->setObjectName(title);
        return popup;
    };
    // The version is filled in by hand, without asking the broker. The popup it leads to joins the
    // same group as the two user popups.
    const auto queueForcedUpdate = [] {
        VersionModel version;
        version.currentVersion = QStringLiteral("9.1.0");
        version.minVersion = QStringLiteral("9.0");
        version.url = QStringLiteral("https://apps.apple.com/app/id0000000000");
        HomePopupSequence::showUpdatePopup(version, true);
    };
    NavigationController *stack = tabs->viewControllers().front();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.updateFirst)
            queueForcedUpdate();
        QPointer<AlertActionPopupView> voucher = userPopup(QStringLiteral("voucher"));
        QPointer<AlertActionPopupView> master = userPopup(QStringLiteral("master"));
        voucher->showInQueue();
        master->showInQueue();
        if (!c.updateFirst)
            queueForcedUpdate();
        // The group lists the popup that is showing as well as those that wait, so the count is 3
        // in either order.
        ASSERT_EQ(BasePopupViewGroup::shared().views().size(), 3u);
        QPointer<UpdatePopup> update;
        // queueForcedUpdate() returns no pointer, so the update is picked out of the group by its
        // type.
        for (BasePopupView *p : BasePopupViewGroup::shared().views()) {
            if (auto *u = qobject_cast<UpdatePopup *>(p))
                update = u;
        }
        ASSERT_NE(update, nullptr);
        // The popup queued first is the one that shows: the update if updateFirst is set,
        // otherwise the voucher. The cast gives both branches the same type.
        BasePopupView *first = c.updateFirst ? static_cast<BasePopupView *>(update.data()) : voucher.data();
        ASSERT_TRUE(QTest::qWaitFor([&] { return first->isVisible(); }, 3000));
        QTest::qWait(400); // the card's fade-in

        if (c.expiry) {
            sandbox->api.forgetSessions();
            // The app learns that its session is forgotten from the reply to a request, so one has
            // to be sent.
            QuotationManager::shared().updateWatchList(); // a request of the session
        } else {
            session->logout();
            QTest::qWait(50);
            Router::passLoginGate(); // what a tap that needs a user does now
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return RouteScreens::isLoginOrRegister(CommonClass::topViewController()) && settle(); }, 5000))
            << "the login comes";
        ASSERT_TRUE(QTest::qWaitFor([&] { return update && update->isVisible(); }, 3000))
            << "the forced update stays over the login";
        // Long enough for a shown popup to go and the next in the queue to come.
        for (int i = 0; i < 10; ++i) {
            QTest::qWait(100);
            // A popup already deleted has a null pointer and counts as not shown. Ten looks, 100
            // ms apart, watch for about a second.
            EXPECT_FALSE(voucher && voucher->isVisible()) << "the leaving user's voucher popup shows";
            EXPECT_FALSE(master && master->isVisible()) << "the leaving user's master popup shows";
        }
        ASSERT_TRUE(update && update->isVisible());
        // Visibility alone would miss a user popup that is still waiting, so the group has to hold
        // the update and nothing else.
        EXPECT_EQ(BasePopupViewGroup::shared().views(), std::vector<BasePopupView *>{update.data()});
        Screenshots::save(wiring->window(), QStringLiteral("forced-update-over-login"));

        // The next round starts signed in, at the tab's root, with an empty queue.
        update->hide();
        // A popup left in the group would make the next round's count 4 instead of 3.
        ASSERT_TRUE(QTest::qWaitFor([&] { return BasePopupViewGroup::shared().views().empty(); }, 3000));
        signIn();
        NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
        stack->popToRootViewController(false);
        ASSERT_TRUE(settle());
    }
}

TEST_F(SessionInAppTest, AnExpiryWhileTheOrderSheetLoadsClosesTheSheetUnderTheLogin)
{
    QuotationDetailViewController *page = openDetail(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    // operationView() is tested before it is used, as it may still be null while the page loads.
    // The tap on Buy has to wait until the button is enabled.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page->operationView() && page->operationView()->buyButton()->isEnabled(); }, 5000));
    // The broker forgot the session; Buy opens the sheet, whose loading meets the expiry.
    sandbox->api.forgetSessions();
    tap(page->operationView()->buyButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return RouteScreens::isLoginOrRegister(CommonClass::topViewController()) && settle(); }, 5000));
    // Gives replies still under way time to arrive, so a sheet that shows up late is noticed too.
    QTest::qWait(200);
    // A sheet that has been deleted is no longer found here, and one that is kept but hidden
    // passes as well.
    for (auto *sheet : wiring->window()->findChildren<QuickTranscationPopup *>())
        EXPECT_FALSE(sheet->isVisible()) << "no order sheet of the ended session over the login";
}

TEST_F(SessionInAppTest, ALinkClosesTheDialogOfThePageItLeaves)
{
    QuotationDetailViewController *page = openDetail(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    tap(page->moreButton());
    TextSheetPopupView *sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto *s : wiring->window()->findChildren<TextSheetPopupView *>())
                if (s->isVisible())
                    sheet = s;
            return sheet != nullptr;
        },
        3000));
    // The sheet may be deleted when its page is left, and a raw pointer could not be asked about
    // that afterwards.
    const QPointer<TextSheetPopupView> shown(sheet);

    Router::openURL(QStringLiteral("tallyvane://qmz/app/color"));
    ASSERT_NE(waitFront<QuotationSettingColorViewController>(), nullptr);
    // Checked apart from visibility: the page left behind must no longer hold the dialog as
    // presented.
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_TRUE(shown.isNull() || !shown->isVisible()) << "the dialog does not stay over the new page";
}

// The agreement documents live on the broker's agreement site, which the app's web page is allowed to show.
TEST_F(SessionInAppTest, AnAgreementOpensInTheInAppPage)
{
    auto *tool = new AgreementViewTool; // the popup keeps it
    tool->showOpenAccountAgreement();
    QPointer<AlertActionPopupExtraView> popup = tool->popup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup && popup->isVisible(); }, 5000));
    QTest::qWait(400);
    TableViewCell *risk = tool->orv_table()->cellForRow({0, 4});
    ASSERT_NE(risk, nullptr);
    QTest::mouseClick(risk, Qt::LeftButton, {}, risk->rect().center());
    // The page is recognised by its class name, as no header for its type is included here. No
    // front controller counts as not there yet, so the wait goes on.
    const auto inAppPage = [] {
        QWidget *top = CommonClass::topViewController();
        return top && QLatin1String(top->metaObject()->className()) == QLatin1String("WebViewController");
    };
    ASSERT_TRUE(QTest::qWaitFor(inAppPage, 5000)) << "the document opens in the app, not in the system browser";
    ASSERT_TRUE(settle());
    Screenshots::save(wiring->window(), QStringLiteral("agreement-in-app"));
}

} // namespace
