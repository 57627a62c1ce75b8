/*
 * Synthesised mouse drags scroll a 500-row table, and the tests compare its offset with the place
 * a flick should reach. drag() plays the finger, cellAt() finds what lies under a point, and the
 * delegate's list records taps. Where motion is expected, a test sets the animation scale, drags,
 * reads the offset at release and then waits for the motion to show or end. That scale lives
 * outside the fixture, so it is saved before a test and put back after it.
 */
#include "base/cell/BaseTextCell.h"
#include "base/view/KitAnimation.h"
#include "base/view/table/TableView.h"

#include <QTest>

#include <gtest/gtest.h>

// A flick on a list: released while moving fast, the content moves on and slows to a stop; a touch during the
// motion stops it and selects nothing; a slow drag, or a finger that rests before lifting, does not fling.
namespace {

struct Rows : TableViewDataSource, TableViewDelegate
{
    QList<IndexPath> selected;
    int numberOfRows(TableView *, int) override { return 500; }
    TableViewCell *cellForRow(TableView *table, IndexPath ip) override
    {
        auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextCell")));
        cell->titleLabel()->setText(QStringLiteral("Row %1").arg(ip.row));
        return cell;
    }
    void didSelectRow(TableView *, IndexPath ip) override { selected << ip; }
};

class FlickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.registerCell<BaseTextCell>(QStringLiteral("BaseTextCell"));
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.resize(375, 700);
        table.show();
        table.reloadData();
        // A fatal failure in SetUp() skips the test body, so no drag runs against a window that
        // never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    }
    void TearDown() override { KitAnimation::setScale(savedScale); }

    // A finger up the list by step points every stepMs milliseconds (the events' own times), lifted after restMs.
    void drag(int steps, int step, int stepMs, int restMs = 0)
    {
        // From y 600, five moves of 40 end at y 400, still inside the 700-point table, and raise
        // the offset by 200.
        const QPoint from(200, 600);
        QTest::mousePress(&table, Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(&table, from - QPoint(0, step * i), stepMs);
        // The release repeats the last move's point, so lifting adds no distance; restMs just
        // lengthens the pause before it.
        QTest::mouseRelease(&table, Qt::LeftButton, {}, from - QPoint(0, step * steps), restMs);
    }
    // childAt() works in the content's coordinates, so the offset is added: table point (200, 300)
    // at offset 400 looks up (200, 700). The result is null where no child lies.
    QWidget *cellAt(QPoint at) const { return table.contentView()->childAt(at + table.contentOffset().toPoint()); }

    const double savedScale = KitAnimation::scale();
    // Declared before the table and so destroyed after it: the table is given pointers to this
    // object.
    Rows rows;
    TableView table;
};

TEST_F(FlickTest, AFastReleaseMovesOnAndSlowsToAStop)
{
    struct Case
    {
        const char *label;
        double startOffset;
        double rest; // where it comes to rest, from the offset at release; < 0: at the list's end
    };
    // Five moves of 40 points in 50 ms: 4000 points per second.
    const Case cases[] = {
        {"mid-list", 0, ScrollView::flingRest(0, 4000)},
        {"towards the end", 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        KitAnimation::setScale(1);
        // Starting 600 before the end, the drag uses 200 and leaves 400, less than the coast
        // should cover, so the end has to cut it short.
        const double start = c.rest < 0 ? table.maxOffsetY() - 600 : c.startOffset;
        table.setContentOffset(QPointF(0, start));
        drag(5, 40, 10);
        const double released = table.contentOffset().y();
        EXPECT_DOUBLE_EQ(released, start + 200);
        ASSERT_TRUE(table.isDecelerating());
        // rest was computed from offset 0, so here it is a distance and the release offset is
        // added; the list's end is already absolute.
        const double expected = c.rest < 0 ? table.maxOffsetY() : c.rest + released;
        EXPECT_NEAR(table.targetContentOffset().y(), expected, 0.5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return table.contentOffset().y() > released + 100; }, 3000))
            << "it keeps moving after the release";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !table.isDecelerating(); }, 8000));
        EXPECT_NEAR(table.contentOffset().y(), expected, 0.5);
        // The tolerance above would accept 0.5 past the end; this check does not.
        EXPECT_LE(table.contentOffset().y(), table.maxOffsetY());
    }
}

TEST_F(FlickTest, ATouchDuringTheMotionStopsItAndSelectsNothing)
{
    KitAnimation::setScale(1);
    drag(5, 40, 10);
    // The finger lifts at 200, so passing 400 proves the list is coasting and not merely dragged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.contentOffset().y() > 400; }, 3000));
    const QPoint at(200, 300);
    QWidget *cell = cellAt(at);
    ASSERT_NE(cell, nullptr);
    QTest::mousePress(cell, Qt::LeftButton, {}, cell->mapFrom(&table, at));
    const double stopped = table.contentOffset().y();
    EXPECT_FALSE(table.isDecelerating());
    QTest::mouseRelease(cell, Qt::LeftButton, {}, cell->mapFrom(&table, at));
    QTest::qWait(100);
    EXPECT_EQ(table.contentOffset().y(), stopped);
    EXPECT_TRUE(rows.selected.isEmpty()) << "the touch that stops the list is no tap";

    // At rest, a tap reaches its row.
    cell = cellAt(at);
    ASSERT_NE(cell, nullptr);
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->mapFrom(&table, at));
    // selected is not cleared in between, so a size of 1 also shows that the earlier touch added
    // nothing.
    ASSERT_EQ(rows.selected.size(), 1);
}

TEST_F(FlickTest, ASlowDragOrARestingFingerDoesNotFling)
{
    struct Case
    {
        const char *label;
        int steps, step, stepMs, restMs;
    };
    const Case cases[] = {
        {"slow drag", 5, 20, 100, 0},             // 200 points per second
        {"rests before lifting", 5, 40, 10, 150}, // fast, then still
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one table; without this the second would start at 100, and its release
        // offset would not be 200.
        table.setContentOffset(QPointF(0, 0));
        drag(c.steps, c.step, c.stepMs, c.restMs);
        const double released = table.contentOffset().y();
        EXPECT_DOUBLE_EQ(released, c.steps * c.step);
        EXPECT_FALSE(table.isDecelerating());
        QCoreApplication::processEvents();
        EXPECT_EQ(table.contentOffset().y(), released);
    }
}

TEST_F(FlickTest, ARefreshStartingOrEndingMidFlickKeepsTheCoast)
{
    struct Case
    {
        const char *label;
        bool refreshing; // refreshing before the flick: it ends mid-flick; otherwise it starts then
    };
    const Case cases[] = {{"a refresh ends", true}, {"a refresh starts", false}};
    KitAnimation::setScale(0);
    addHeaderRefresh(&table, [] {});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        KitAnimation::setScale(0);
        endRefreshing(&table);
        if (c.refreshing)
            beginHeaderRefreshing(&table);
        table.setContentOffset(QPointF(0, 0));
        KitAnimation::setScale(1);
        drag(5, 40, 10);
        const double released = table.contentOffset().y();
        // Here flingRest() gets the real release offset, so the result is absolute. It is computed
        // before the refresh changes, which must not shift it.
        const double expected = ScrollView::flingRest(released, 4000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return table.contentOffset().y() > released + 100; }, 3000));
        if (c.refreshing)
            endRefreshing(&table);
        else
            beginHeaderRefreshing(&table);
        EXPECT_EQ(table.refreshHeader()->isRefreshing(), !c.refreshing);
        EXPECT_TRUE(table.isDecelerating());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !table.isDecelerating(); }, 8000));
        EXPECT_NEAR(table.contentOffset().y(), expected, 0.5) << "the coast runs its full length";
    }
}

} // namespace
