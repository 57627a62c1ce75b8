/*
 * Exercises a three-page screen whose header, title bar and page lists share one vertical scroll.
 * Selection and swipes are checked for their effect on the child pages and on the navigation stack
 * behind the screen. The scrolling tests follow one movement as it passes between two offsets, the
 * pager's (header) and the table's (list): upward the header goes first, downward the list returns
 * to its top first. The flick test runs this with real mouse events and running animations.
 */
#include "KitTestSupport.h"

#include "base/controller/BaseNormalPagingViewController.h"
#include "base/controller/BasePagingChildViewController.h"
#include "base/controller/PagingChildrenDelegate.h"
#include "base/gesture/PanGesture.h"
#include "base/navigation/BaseNavigationViewController.h"

#include <QTest>
#include <QWindow>

namespace {
class Child : public BasePagingChildViewController, public PagingChildrenDelegate
{
public:
    int selected = 0;
    void pagingChildDidSelect() override { ++selected; }
};

// Has no selection delegate, so selecting its page takes the path where there is nobody to notify.
class PlainChild : public BasePagingChildViewController
{
};

// Three pages with the delegate-less child in the middle. Titles, default index, header and
// children are all in place when the constructor ends, before the screen is shown.
class Pages : public BaseNormalPagingViewController
{
public:
    Pages(int defaultIndex = 0, int headerHeight = 120)
    {
        setObjectName("pages");
        titles = {"Positions", "Orders", "History"};
        defaultSelectedIndex = defaultIndex;
        header->resize(375, headerHeight);
        for (int i = 0; i < 3; ++i) {
            BasePagingChildViewController *c =
                i == 1 ? static_cast<BasePagingChildViewController *>(new PlainChild) : new Child;
            // The parent owns the child, so the raw pointers in controllers need no deleting.
            c->setParent(this);
            controllers.push_back(c);
        }
    }
    // Gives null for index 1, because that page is a PlainChild.
    Child *child(int i) { return dynamic_cast<Child *>(controllers[std::size_t(i)]); }
};
} // namespace

TEST(PagingScreen, SelectingPagesTellsTheChildAndSwitchesTheBackSwipe)
{
    PhoneWindow phone;
    auto *root = new BaseViewController();
    root->setObjectName("root");
    auto *nav = phone.setRoot(new BaseNavigationViewController(root));
    auto *pages = new Pages();
    nav->pushViewController(pages, false);
    ASSERT_NE(pages->segmented(), nullptr);
    EXPECT_EQ(pages->segmented()->dataSource.titles, pages->titles);
    EXPECT_EQ(pages->segmented()->height(), 40);

    pages->segmented()->selectItemAt(2);
    EXPECT_EQ(pages->pager()->listContainerView()->currentIndex(), 2);
    EXPECT_EQ(pages->child(2)->selected, 1);
    EXPECT_TRUE(pages->interactivePopDisabled());
    pages->segmented()->selectItemAt(1); // a list without the delegate: nothing more to call
    pages->segmented()->selectItemAt(0);
    EXPECT_FALSE(pages->interactivePopDisabled());
    // Page 0 was on display from the start, yet the count is 1: the initial display is not
    // reported as a selection, the return to it is.
    EXPECT_EQ(pages->child(0)->selected, 1);

    // A rightward swipe on page 1 turns back a page; on page 0 it leaves the screen.
    pages->segmented()->selectItemAt(1);
    // Far enough down to lie below the 120-point header and the 40-point title bar, so the swipe
    // starts on the page itself.
    const QPoint inList(40, 500);
    swipe(phone.window.get(), inList, inList + QPoint(250, 0));
    WAIT_TRUE(pages->segmented()->selectedIndex() == 0);
    EXPECT_EQ(pages->pager()->listContainerView()->currentIndex(), 0);
    EXPECT_EQ(names(nav), (QStringList{"root", "pages"}));
    swipe(phone.window.get(), inList, inList + QPoint(250, 0));
    WAIT_TRUE(names(nav) == QStringList{"root"});
}

TEST(PagingScreen, DefaultIndexAndTitleSpacing)
{
    PhoneWindow phone;
    auto *pages = new Pages(2);
    phone.setRoot(new BaseNavigationViewController(pages));
    EXPECT_EQ(pages->segmented()->selectedIndex(), 2);
    EXPECT_EQ(pages->pager()->listContainerView()->currentIndex(), 2);

    // A reference to the shared measuring function, so the assignments below change it for every
    // paging screen until the saved one is put back.
    auto &measure = BaseNormalPagingViewController::titleWidthMeasurer();
    const auto saved = measure;
    struct Case
    {
        // How much wider "Orders" measures at size 16 than the 50 points given for other sizes and
        // titles. The spacing has a floor of 20 and follows the growth beyond it: 20 stays at 20,
        // 26 gives 26.
        double growth;
        double spacing;
    } cases[] = {{0, 20}, {20, 20}, {26, 26}};
    for (const Case &c : cases) {
        measure = [&](const QString &t, double size) { return t == "Orders" && size == 16 ? 50 + c.growth : 50.0; };
        pages->reloadSegmentTitles();
        EXPECT_DOUBLE_EQ(pages->segmented()->itemSpacing, c.spacing) << "growth " << c.growth;
    }
    measure = saved;
}

TEST(PagingScreen, ScrollingUpMovesTheHeaderAwayBeforeTheList)
{
    PhoneWindow phone;
    auto *pages = new Pages();
    phone.setRoot(new BaseNavigationViewController(pages));
    auto *list = pages->child(0);
    QVariantList rows;
    for (int i = 0; i < 60; ++i)
        rows << i;
    list->handlePageData(rows);
    TableView *t = list->orv_table();
    t->simulateDrag(-80);
    EXPECT_DOUBLE_EQ(pages->pager()->contentOffset().y(), 80);
    EXPECT_DOUBLE_EQ(t->contentOffset().y(), 0);
    // 40 of the header's 120 points are left, so this drag of 100 gives 40 to the header and 60 to
    // the list.
    t->simulateDrag(-100);
    EXPECT_DOUBLE_EQ(pages->pager()->contentOffset().y(), 120);
    EXPECT_DOUBLE_EQ(t->contentOffset().y(), 60);
    // On the way back the list takes its 60 first; the other 40 bring the header from 120 down to
    // 80.
    t->simulateDrag(100);
    EXPECT_DOUBLE_EQ(t->contentOffset().y(), 0);
    EXPECT_DOUBLE_EQ(pages->pager()->contentOffset().y(), 80);
}

TEST(PagingScreen, AFlickOnTheListCarriesOnAcrossTheHandOver)
{
    struct Case
    {
        const char *label;
        int header;
        int rows;
        double listAt; // the list's offset before the drag, with the header scrolled away when > 0
        int dy;        // the finger's movement, up when negative
    };
    const Case cases[] = {
        {"long list, flicked up", 300, 60, 0, -100},
        // The list coasts on with less speed than a release needs to fling.
        {"long list, the header takes most of the flick", 500, 60, 0, -50},
        {"list too short to scroll, flicked up", 300, 3, 0, -100},
        {"long list, flicked down to its top", 300, 60, 250, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        PhoneWindow phone;
        auto *pages = phone.setRoot(new Pages(0, c.header));
        auto *list = pages->child(0);
        QVariantList rows;
        for (int i = 0; i < c.rows; ++i)
            rows << i;
        list->handlePageData(rows);
        PagingView *pager = pages->pager();
        TableView *t = list->orv_table();
        const double pin = pager->pinOffset();
        ASSERT_DOUBLE_EQ(pin, c.header);
        if (c.listAt > 0) {
            // The list can be scrolled only with the header away, so a case that starts inside the
            // list pins the pager first.
            pager->setContentOffset(QPointF(0, pin));
            t->setContentOffset(QPointF(0, c.listAt));
        }
        // Coasting has to take real time here, as the checks look at the list while it is still
        // moving.
        KitAnimation::setScale(1);

        // Five quick moves of the finger in 50 ms, lifted at once.
        QWindow *window = phone.window->windowHandle();
        const QPoint from = t->mapTo(phone.window.get(), QPoint(200, 150));
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(window, from + QPoint(0, c.dy * i / 5), 10);
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, c.dy), 1);
        // The finger's velocity is negated to get that of the offset: a finger moving up makes the
        // offset grow.
        const double speed = -t->panGesture()->velocity().y();
        ASSERT_GT(std::abs(speed), 500);
        // The sum of both offsets does not depend on which of the two views is moving, so it
        // measures the whole travel across the hand-over.
        const double released = pager->contentOffset().y() + t->contentOffset().y();

        const bool up = c.dy < 0;
        ASSERT_TRUE(waitFor([&] { return pager->contentOffset().y() == (up ? pin : 0); }, 3000))
            << "the header moves on";
        // Three rows cannot scroll, and a downward flick ends at the list's top, so in those cases
        // the list must finish at 0.
        const bool listCoasts = up && c.rows > 3;
        if (listCoasts) {
            EXPECT_TRUE(t->isDecelerating()) << "the list keeps moving";
        }
        ASSERT_TRUE(waitFor([&] { return !t->isDecelerating() && !pager->isDecelerating(); }, 8000));
        const double rest = pager->contentOffset().y() + t->contentOffset().y();
        if (listCoasts) {
            // Header and list together must travel as far as a single scroll view would at the
            // release speed, to within one point; speed lost or added at the hand-over would show
            // here.
            EXPECT_NEAR(rest - released, ScrollView::flingRest(0, speed), 1) << "as far as one flick goes";
        } else {
            EXPECT_DOUBLE_EQ(t->contentOffset().y(), 0);
        }
        EXPECT_DOUBLE_EQ(pager->contentOffset().y(), up ? pin : 0);
        KitAnimation::setScale(0);
    }
}
