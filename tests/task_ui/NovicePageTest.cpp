/*
 * Opens the beginner's page in the task sandbox and checks it as built widgets: texts, positions,
 * stacking order and pictures. It then checks that the page has sent no request and that scrolling
 * changes the look of its bar. The sandbox supplies the navigation controller, the window and the
 * server whose request log is counted.
 */
#include "TaskSandbox.h"
#include "base/navigation/CustomNavigationBar.h"
#include "base/navigation/NavigationBar.h"
#include "base/view/image/ImageView.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/ScrollView.h"
#include "class/task/controller/NoviceViewController.h"
#include "class/task/view/NoviceHeaderView.h"
#include "class/task/view/TaskSectionHeaderView.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QLabel>

namespace {

using NovicePageTest = TaskSandbox;

} // namespace

// The gift bag page: its own bar over the illustrated header, the pictures behind and in front, the closing card,
// no rows and nothing asked of the server; scrolling turns the bar opaque.
TEST_F(NovicePageTest, ShowsTheGiftBagAndItsBar)
{
    // Requests still under way from before would land in the log later and break the comparison
    // with the count taken here.
    settleRequests();
    const qsizetype sent = server->requestLog().size();
    auto *page = push(new NoviceViewController);
    NoviceHeaderView *header = page->header();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(nav->navigationBar()->isHidden());
    CustomNavigationBar *bar = page->customNavigationBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->titleL()->text(), "Beginner's tasks");
    EXPECT_FALSE(bar->isOpaqueLook());

    EXPECT_EQ(header->titleLabel()->text(), "Novice exclusive gift bag");
    EXPECT_EQ(header->descLabel()->text(), "All are available");
    EXPECT_EQ(header->cashLabel()->text(), "Cash benefits");
    // QRect::right is the last column inside the rectangle, so a label that touches it starts one
    // further on.
    EXPECT_EQ(header->cashLabel()->x(), header->amountLabel()->geometry().right() + 1);
    EXPECT_EQ(header->cashLabel()->geometry().bottom(), header->amountLabel()->geometry().bottom() - 3);
    EXPECT_EQ(header->width(), 375);

    // Both pictures stand beside the header: the background behind it, the figure in front of everything.
    ASSERT_NE(header->backgroundView(), nullptr);
    ASSERT_NE(header->girlView(), nullptr);
    QWidget *superview = header->parentWidget();
    EXPECT_EQ(header->backgroundView()->parentWidget(), superview);
    EXPECT_EQ(header->girlView()->parentWidget(), superview);
    // Direct children are listed in stacking order, from the bottom up: the background comes right
    // before the header and the figure is last.
    const QList<QWidget *> order = superview->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(order.indexOf(header->backgroundView()) + 1, order.indexOf(header));
    EXPECT_EQ(order.indexOf(header->girlView()), order.size() - 1);
    // The y is taken from the view itself, so this checks only the right alignment, 375 - 163 =
    // 212, and the size.
    EXPECT_EQ(header->girlView()->geometry(), QRect(375 - 163, header->girlView()->y(), 163, 323));
    EXPECT_FALSE(header->girlView()->image().isNull());
    EXPECT_FALSE(header->backgroundView()->image().isNull());

    EXPECT_EQ(page->orv_table()->numberOfSections(), 0);
    EXPECT_NE(qobject_cast<TaskTableFooterView *>(page->orv_table()->tableFooterView()), nullptr);
    // Gives a late placeholder or request the time to appear before both are ruled out.
    QTest::qWait(50);
    for (PageLoadView *placeholder : page->findChildren<PageLoadView *>())
        EXPECT_FALSE(placeholder->isVisible());
    EXPECT_EQ(server->requestLog().size(), sent);
    Screenshots::save(phone.window.get(), QStringLiteral("novice-page"));

    page->orv_table()->setContentOffset(QPointF(0, 120));
    WAIT_TRUE(bar->isOpaqueLook());
    Screenshots::save(phone.window.get(), QStringLiteral("novice-page-scrolled"));
}
