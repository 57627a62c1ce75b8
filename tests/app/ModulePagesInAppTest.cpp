/*
 * Opens pages of the page module by route in a signed-in app, then checks what the widgets show
 * and what the broker received. A suite-wide MeOperations works on the sandbox's server and api,
 * so it comes up after the base suite and goes before it. For each test the module path is
 * configured, the user signed in and the app launched, in that order. The tests then get their
 * page from openModulePage(), where null means that it did not appear.
 */
#include "AppSandbox.h"
#include "MeOperations.h"
#include "app/CommonClass.h"
#include "app/router/Router.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "tool/pagehost/ui/EngineViewController.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// The page module's own pages in the running app, opened by their routes against the in-process broker: the
// module borrows the app's token, header and real parameter cipher over the channel and calls the broker itself.
namespace {

class ModulePagesInAppTest : public AppSandbox
{
protected:
    static void SetUpTestSuite()
    {
        // The next line dereferences server and takes sandbox->api, so the base suite has to be
        // set up before it.
        AppSandbox::SetUpTestSuite();
        me = std::make_unique<MeOperations>(*server, sandbox->api);
    }
    static void TearDownTestSuite()
    {
        // Released while the server and the api it was built on are still there.
        me.reset();
        AppSandbox::TearDownTestSuite();
    }
    void SetUp() override
    {
        AppSandbox::SetUp();
        AppConfig::shared().setValue(QStringLiteral("pagemodule/path"), QStringLiteral(ORV_PAGE_MODULE));
        signIn();
        launch();
    }

    // The module page of a route, once it is pushed and shows the page of that object name.
    QWidget *openModulePage(RouterType route, const QString &pageName)
    {
        Router::openType(route);
        QWidget *page = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                auto *engine = qobject_cast<EngineViewController *>(CommonClass::topViewController());
                // Looked up afresh on each poll: the front controller may not be the engine's yet,
                // its page view may be missing, or the named page may not exist in it. Each of
                // these leaves page null and the wait goes on.
                page = engine && engine->pageView() ? engine->pageView()->findChild<QWidget *>(pageName) : nullptr;
                return page != nullptr;
            },
            5000);
        // A page that appeared in an app that then fails to settle is given back as null too, so
        // one null check covers both for the caller.
        return shown && settle() ? page : nullptr;
    }

    static inline std::unique_ptr<MeOperations> me;
};

TEST_F(ModulePagesInAppTest, feedbackGoesOutUnderTheAppsCipherAndClosesThePage)
{
    // The stack that the page is pushed on; its return to size 1, the root alone, is the sign that
    // the page has closed.
    NavigationController *home = tabs->viewControllers().at(0);
    QWidget *page = openModulePage(RouterType::feedback, QStringLiteral("feedBackPage"));
    ASSERT_NE(page, nullptr);
    auto *problem = page->findChild<QPlainTextEdit *>(QStringLiteral("feedBackProblem"));
    ASSERT_NE(problem, nullptr);
    problem->setFocus();
    QTest::keyClicks(problem, QStringLiteral("Quotes stop & start again"));
    Screenshots::save(wiring->window(), QStringLiteral("app-module-feedback"));
    const qsizetype before = sandbox->api.wire().received().size();
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("feedBackConfirm")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->viewControllers().size() == 1; }, 5000))
        << "sent: the module's first page closes";
    // The search starts at the app's window, because the module page has already left the stack.
    QWidget *toast = wiring->window()->findChild<QWidget *>(QStringLiteral("toast"));
    ASSERT_NE(toast, nullptr) << "the module's toast went with it: the app shows it";
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->findChild<QLabel *>()->text(), QStringLiteral("Successful"));
    Screenshots::save(wiring->window(), QStringLiteral("app-module-feedback-sent"));
    const auto call = sandbox->api.wire().last(QStringLiteral("/front/common/feedback"));
    ASSERT_TRUE(call.has_value());
    EXPECT_GT(sandbox->api.wire().received().size(), before);
    // The typed text holds an ampersand, which would cut the value short if it were read as
    // unescaped query text.
    EXPECT_EQ(call->params.value(QStringLiteral("content")), QStringLiteral("Quotes stop & start again"))
        << "the multipart form decrypts to the typed text";
    EXPECT_EQ(call->params.value(QStringLiteral("contact")), QString());
    EXPECT_EQ(call->params.value(QStringLiteral("img")), QString());
    EXPECT_FALSE(call->stamp.isEmpty());
    EXPECT_TRUE(call->authorization.startsWith("Bearer "));
}

TEST_F(ModulePagesInAppTest, messageCentreListsTheBrokersTypesAndTheirMessages)
{
    QWidget *page = openModulePage(RouterType::msgcenter, QStringLiteral("msgPage"));
    ASSERT_NE(page, nullptr);
    // The announcements first, then the broker's three types; the first tab's cards load at once.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page->findChildren<QWidget *>(QStringLiteral("msgListPageView")).size() == 4; }, 5000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page->findChildren<QWidget *>(QStringLiteral("msgItem")).size() == 3; }, 5000));
    const auto titles = page->findChildren<QLabel *>(QStringLiteral("msgTitle"));
    // first() must not be called on an empty list, so the test has to end here if no title was
    // found.
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.first()->text(), MeOperations::messageTitle(QStringLiteral("ANNOUNCEMENT"), 1));
    Screenshots::save(wiring->window(), QStringLiteral("app-module-messages"));
}

} // namespace
