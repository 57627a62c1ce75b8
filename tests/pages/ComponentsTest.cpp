#include "pages/ui/ModuleRoot.h"
#include "pages/widget/TabBarWidget.h"
#include "pages/widget/TitleBar.h"

#include "FakeHost.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lumen;

TEST(PageComponents, tabBarSelectsTheTappedTabAndMovesItsLine)
{
    QWidget page;
    page.resize(375, 120);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new TitleBar(QStringLiteral("A title long enough to be cut at the end of the bar, surely"), 0xFFFFFFFF,
                             0xFF2A314D);
    auto *tabs = new TabBarWidget({QStringLiteral("Available"), QStringLiteral("Archive")});
    layout->addWidget(bar);
    layout->addWidget(tabs);
    layout->addStretch();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QSignalSpy changed(tabs, &TabBarWidget::currentChanged);
    const QRect before = tabs->indicatorRect();
    EXPECT_EQ(before.size(), QSize(18, 3));
    EXPECT_NEAR(before.center().x(), tabs->tabRect(0).center().x(), 1);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(tabs->tabRect(1).contains(tabs->indicatorRect().center()));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(changed.size(), 1) << "the selected tab again changes nothing";
    EXPECT_EQ(bar->title(), QStringLiteral("A title long enough to be cut at the end of the bar, surely"));
    Screenshots::save(&page, QStringLiteral("pages-title-and-tab-bar"));
}

TEST(PageComponents, notFoundPageOfTheModule)
{
    FakeHost host;
    OrvPageHost table = host.table();
    ModuleRoot root(QStringLiteral("/app/invite/home"), table, QString());
    root.resize(375, 812);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    Screenshots::save(&root, QStringLiteral("pages-not-found"));
    root.route(QStringLiteral("/html"),
               {{QStringLiteral("title"), QStringLiteral("Rules")},
                {QStringLiteral("htmlList"), QVariantList{QStringLiteral("<h3>Invitation rules</h3>"),
                                                          QStringLiteral("<p>Invite a friend and <b>earn</b>.</p>"),
                                                          QStringLiteral("<ul><li>One</li><li>Two</li></ul>")}}});
    QTest::qWait(10);
    Screenshots::save(&root, QStringLiteral("pages-html"));
    EXPECT_EQ(root.pageCount(), 2);
}
