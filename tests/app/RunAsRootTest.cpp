// The app as root (a fresh Debian machine set up as the README says): the first web page must not end the app.
// The web engine reads its sandbox switch once per process, so the page opens in a child run of this program,
// started without the switch the test set-up gives every other test.
#include "app/WebViewLoader.h"
#include "base/controller/ViewController.h"
#include "support/core/ChildRun.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const char *const childFlag = "ORV_ROOT_WEB_CHILD";

TEST(RunAsRootTest, ChildOpensAWebPage)
{
    if (!qEnvironmentVariableIsSet(childFlag))
        GTEST_SKIP() << "runs in the child that AWebPageOpensAsRoot starts";
    QWidget *page = WebViewLoader::makePage({{QStringLiteral("html"), QStringLiteral("<p>Deposit</p>")},
                                             {QStringLiteral("title"), QStringLiteral("Deposit")}});
    ASSERT_NE(page, nullptr);
    auto *controller = qobject_cast<ViewController *>(page);
    ASSERT_NE(controller, nullptr);
    page->resize(375, 812);
    controller->loadViewIfNeeded();
    page->show();
    QObject *view = nullptr;
    for (QObject *child : page->findChildren<QObject *>()) {
        if (child->metaObject()->inherits(&QWidget::staticMetaObject) &&
            QByteArray(child->metaObject()->className()) == "QWebEngineView")
            view = child;
    }
    ASSERT_NE(view, nullptr);
    QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(30000));
    EXPECT_TRUE(loaded.first().first().toBool());
    delete page;
}

TEST(RunAsRootTest, AWebPageOpensAsRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root meets the web engine's sandbox refusal";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    const ChildRun child =
        runChildTest(QStringLiteral("RunAsRootTest.ChildOpensAWebPage"), childFlag, environment, 120000);
    ASSERT_TRUE(child.finished);
    EXPECT_TRUE(child.passed) << qPrintable(child.output);
    EXPECT_TRUE(child.output.contains(QStringLiteral("without the web engine's sandbox"))) << "the warning says so";
}

TEST(RunAsRootTest, OnlyRootTurnsTheSandboxOff)
{
    const QByteArray saved = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    EXPECT_FALSE(WebViewLoader::disableWebSandboxForRoot(false));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    EXPECT_TRUE(WebViewLoader::disableWebSandboxForRoot(true));
    EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("1"));
    EXPECT_FALSE(WebViewLoader::disableWebSandboxForRoot(true)) << "a switch already set stays as it is";
    if (saved.isNull())
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    else
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", saved);
}

} // namespace
