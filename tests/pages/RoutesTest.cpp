/*
 * Checks how an address finds its module page and how the module window acts on it. The first two
 * tests call AppRoutes without a window: match finds a table row by the end of the path,
 * returnPage gives the page to start with, and nativeAddress builds the address of a screen in the
 * app. The ModuleRoot tests open a window over FakeHost, which plays the app: its answers are set
 * before the window is made, and its pops and opened addresses show what the module asked for.
 * Several tests run the event loop with a 0 ms wait before they look.
 */
#include "pages/config/AppRoutes.h"
#include "pages/global/ModuleContext.h"
#include "pages/ui/ModuleRoot.h"
#include "pages/ui/page/ModulePage.h"
#include "pages/widget/TitleBar.h"

#include "FakeHost.h"
#include "support/QStringPrinter.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumen;

namespace {
// A table with the pages the next rows bring, to show the matching rules on the real order.
const QStringList fullTable{QStringLiteral("/"),
                            QStringLiteral("/html"),
                            QStringLiteral("/app/home/profit"),
                            QStringLiteral("/app/feedback"),
                            QStringLiteral("/app/invite/home"),
                            QStringLiteral("/app/master/ranking")};
} // namespace

// The query takes no part in the match but stays in the returned address. The path is compared
// from its end, so an app address with scheme and host still finds its row, while "/app/feedback/"
// ends in "/" and falls to the root row.
TEST(AppRoutes, matchingByPathSuffix)
{
    // match is the table row found; first is the whole address when there is a row, and "/" when
    // there is none.
    struct Case
    {
        const char *label;
        const char *address;
        std::optional<QString> match;
        const char *first;
    };
    const Case cases[] = {
        {"own page", "/app/feedback", QStringLiteral("/app/feedback"), "/app/feedback"},
        {"query kept", "/app/master/ranking?type=master", QStringLiteral("/app/master/ranking"),
         "/app/master/ranking?type=master"},
        {"app address", "tallyvane://qmz/app/feedback?x=1", QStringLiteral("/app/feedback"),
         "tallyvane://qmz/app/feedback?x=1"},
        {"unknown path", "/nothing/here", std::nullopt, "/"},
        {"trailing slash matches the root row", "/app/feedback/", QStringLiteral("/"), "/app/feedback/"},
        {"native main screen", "tallyvane://qmz/app/main", std::nullopt, "/"},
        {"invite home inside the module", "tallyvane://qmz/app/invite/home", QStringLiteral("/app/invite/home"),
         "tallyvane://qmz/app/invite/home"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(AppRoutes::match(QString::fromUtf8(c.address), fullTable), c.match);
        EXPECT_EQ(AppRoutes::returnPage(QString::fromUtf8(c.address), fullTable), QString::fromUtf8(c.first));
    }
    EXPECT_EQ(
        AppRoutes::pageParameters(QStringLiteral("/app/master/ranking?type=master")).value(QStringLiteral("type")),
        QStringLiteral("master"));
}

// Absent and empty parameters differ: nullopt leaves the address bare, an empty list still adds
// the question mark. The pairs are a list so that their order is kept, and a value is
// percent-encoded, so "A&b=c d" becomes A%26b%3Dc%20d and remains one value.
TEST(AppRoutes, nativeAddressesAreEncoded)
{
    using Params = QList<std::pair<QString, QString>>;
    struct Case
    {
        const char *label;
        QString path;
        std::optional<Params> params;
        const char *address;
    };
    const Case cases[] = {
        {"no parameters", QStringLiteral("/app/main"), std::nullopt, "tallyvane://qmz/app/main"},
        {"one code", QStringLiteral("/quotation/detail"),
         Params{{QStringLiteral("symbolCode"), QStringLiteral("EURUSD")}},
         "tallyvane://qmz/quotation/detail?symbolCode=EURUSD"},
        {"order kept", QStringLiteral("/app/home/mogul/trade/info"),
         Params{{QStringLiteral("geniusId"), QStringLiteral("7")},
                {QStringLiteral("masterType"), QStringLiteral("WEEK")}},
         "tallyvane://qmz/app/home/mogul/trade/info?geniusId=7&masterType=WEEK"},
        {"a value cannot add a parameter", QStringLiteral("/quotation/detail"),
         Params{{QStringLiteral("symbolCode"), QStringLiteral("A&b=c d")}},
         "tallyvane://qmz/quotation/detail?symbolCode=A%26b%3Dc%20d"},
        {"empty map still asks", QStringLiteral("/app/main"), Params{}, "tallyvane://qmz/app/main?"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(AppRoutes::nativeAddress(c.path, c.params), QString::fromUtf8(c.address));
    }
}

// host is declared first because table is made from it. The windows are locals of the tests, so
// they are gone before either member.
class ModuleRootTest : public ::testing::Test
{
protected:
    FakeHost host;
    OrvPageHost table = host.table();
};

TEST_F(ModuleRootTest, unknownRouteShowsNotFoundAndBackLeavesTheModule)
{
    ModuleRoot root(QStringLiteral("/app/nowhere"), table, QString());
    root.resize(375, 812);
    root.show();
    ASSERT_EQ(root.pageCount(), 1);
#ifndef LUMEN_DEVELOPER_MENU
    // With the developer menu built in, an unknown route opens that menu instead, so the name is
    // checked only without it.
    EXPECT_EQ(root.topPage()->objectName(), QStringLiteral("lumenNotFoundPage"));
#endif
    auto *bar = root.topPage()->findChild<TitleBar *>();
    ASSERT_TRUE(bar);
    // There is no page beneath this one, so back reaches the app as a single pop.
    QTest::mouseClick(bar->backButton(), Qt::LeftButton);
    EXPECT_EQ(host.pops, 1);
}

TEST_F(ModuleRootTest, routeOpensOwnPagesInsideAndOthersThroughTheApp)
{
    ModuleRoot root(QStringLiteral("/"), table, QString());
    // The main screen is not a module page: the count stays 1 and the address goes to the app.
    root.route(QStringLiteral("tallyvane://qmz/app/main"));
    EXPECT_EQ(root.pageCount(), 1);
    root.route(QStringLiteral("/html"), {{QStringLiteral("title"), QStringLiteral("Rules")},
                                         {QStringLiteral("htmlList"), QVariantList{QStringLiteral("<p>One</p>")}}});
    ASSERT_EQ(root.pageCount(), 2);
    EXPECT_EQ(root.topPage()->findChild<TitleBar *>()->title(), QStringLiteral("Rules"));
    root.routeNative(QStringLiteral("/quotation/detail"),
                     QList<std::pair<QString, QString>>{{QStringLiteral("symbolCode"), QStringLiteral("EURUSD")}});
    QTest::qWait(0);
    EXPECT_EQ(host.openedUrls(), (QStringList{QStringLiteral("tallyvane://qmz/app/main"),
                                              QStringLiteral("tallyvane://qmz/quotation/detail?symbolCode=EURUSD")}));
    // The first back closes the inner page and the app hears nothing; the second, on the last
    // page, asks the app to pop.
    root.back();
    EXPECT_EQ(root.pageCount(), 1);
    EXPECT_EQ(host.pops, 0);
    root.back();
    EXPECT_EQ(host.pops, 1);
}

TEST_F(ModuleRootTest, localeFromTheGeneralHeaderRetranslatesOpenPages)
{
    host.answers.insert(QStringLiteral("getGeneralHeader"), [](const QJsonObject &) {
        return FakeHost::Answer{ORV_REPLY_SUCCESS, QStringLiteral("{\"locale\":\"zh-Hans\"}")};
    });
#ifdef LUMEN_DEVELOPER_MENU
    GTEST_SKIP() << "debug builds open the developer menu for unknown routes";
#endif
    ModuleRoot root(QStringLiteral("/unknown"), table, QString());
    auto *text = root.topPage()->findChild<QLabel *>(QStringLiteral("notFoundText"));
    ASSERT_TRUE(text);
    // The event loop has not run since the window was made, so the locale has not arrived and the
    // text is still English. A wait before this line would break the check.
    EXPECT_EQ(text->text(), QStringLiteral("This page is not available"));
    QTest::qWait(0);
    QCoreApplication::processEvents();
    // "zh-Hans" names a script and no country, yet the locale becomes zh with CN.
    EXPECT_EQ(root.context()->locale(), (Locale{QStringLiteral("zh"), QStringLiteral("CN")}));
    // The label found before the change has the new text, so the open page is retranslated in
    // place and not rebuilt.
    EXPECT_EQ(text->text(), QStringLiteral("页面不可用"));
}

TEST_F(ModuleRootTest, aLocaleThatNeverComesLeavesEnglish)
{
    // An error reply with an empty text must leave the starting locale, en with US, as it was.
    host.answers.insert(QStringLiteral("getGeneralHeader"), [](const QJsonObject &) {
        return FakeHost::Answer{ORV_REPLY_ERROR, QString()};
    });
    ModuleRoot root(QStringLiteral("/unknown"), table, QString());
    QTest::qWait(0);
    EXPECT_EQ(root.context()->locale(), (Locale{QStringLiteral("en"), QStringLiteral("US")}));
}
