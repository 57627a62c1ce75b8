/*
 * Drives a real table of 2000 rows and counts cell constructions to prove that rows leaving the
 * screen hand their cells to rows coming on. The fixture registers the counted cell, connects one
 * object as both data source and delegate, then shows and loads the table. The tests scroll by
 * wheel event or by offset and compare the construction count, the requests made to the data
 * source and the titles on screen.
 */
#include "base/cell/BaseTextCell.h"
#include "base/view/table/TableView.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Counts the cells it ever makes, so that a test can see whether rows reuse them.
class CountedCell : public BaseTextCell
{
public:
    explicit CountedCell(const QString &id = QStringLiteral("CountedCell"), QWidget *parent = nullptr)
        : BaseTextCell(id, parent)
    {
        ++made;
    }
    // Destroying a cell does not lower this, so an equal value before and after a step means no
    // cell was built in between.
    static inline int made = 0;
};

// A long paged list: row n shows "Row n".
struct LongList : TableViewDataSource, TableViewDelegate
{
    int rows = 2000;
    int asked = 0;
    QList<IndexPath> selected;
    int numberOfRows(TableView *, int) override { return rows; }
    TableViewCell *cellForRow(TableView *table, IndexPath ip) override
    {
        ++asked;
        // The result is used without a null check, so the cell class must be registered under this
        // identifier before the first load.
        auto *cell = static_cast<CountedCell *>(table->dequeueReusableCell(QStringLiteral("CountedCell")));
        cell->titleLabel()->setText(QStringLiteral("Row %1").arg(ip.row));
        return cell;
    }
    void didSelectRow(TableView *, IndexPath ip) override { selected << ip; }
};

struct TableFixture : ::testing::Test
{
    // Declared before the table so that it is destroyed after it, as the table holds pointers to
    // it.
    LongList list;
    TableView table;
    void SetUp() override
    {
        // The count is static and outlives a fixture, so each test starts it again from zero.
        CountedCell::made = 0;
        table.registerCell<CountedCell>(QStringLiteral("CountedCell"));
        table.setDataSource(&list);
        table.setDelegate(&list);
        table.resize(375, 700);
        table.show();
        table.reloadData();
    }
    QString titleAt(int y)
    {
        // The content view is addressed in content coordinates, hence the added offset. childAt
        // returns the deepest widget, often a label inside the cell, so the loop climbs the
        // parents until it meets the cell.
        QWidget *hit = table.contentView()->childAt(20, y + int(table.contentOffset().y()));
        for (; hit; hit = hit->parentWidget()) {
            if (auto *cell = dynamic_cast<CountedCell *>(hit))
                return cell->titleLabel()->text();
        }
        return {};
    }
};

TEST_F(TableFixture, ScrollingTwoThousandRowsKeepsTheCellsBounded)
{
    // 700 points of screen and 200 of margin on each side hold at most 1100 / 44 + 2 rows.
    const int bound = int((700 + 2 * TableView::kPrefetchMargin) / 44) + 2;
    EXPECT_LE(CountedCell::made, bound);
    EXPECT_EQ(table.numberOfRows(0), 2000);
    EXPECT_EQ(table.contentSize().height(), 2000 * 44);
    int peakShown = 0;
    for (int step = 0; step < 400; ++step) {
        // The pixel delta is null, so the table has to scroll by the angle delta; a negative y
        // moves towards later rows.
        QWheelEvent wheel(QPointF(100, 300), table.mapToGlobal(QPointF(100, 300)), QPoint(), QPoint(0, -240),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&table, &wheel);
        peakShown = std::max(peakShown, int(table.visibleCells().size()));
    }
    ASSERT_GT(table.contentOffset().y(), 20000) << "the wheel moved the list";
    EXPECT_LE(CountedCell::made, bound + 2) << "rows coming on screen take the cells of rows that left";
    EXPECT_LE(peakShown, bound);
    const int row = int(table.contentOffset().y() / 44);
    EXPECT_EQ(titleAt(1), QStringLiteral("Row %1").arg(row)) << "the cell on screen shows its own row";
    EXPECT_EQ(table.cellForRow({0, 0}), nullptr) << "the first row is far off screen";

    // A tap after the scroll reaches the row under the finger.
    const QPoint finger(20, 44 * 2 + 30);
    QWidget *under = table.childAt(finger);
    ASSERT_NE(under, nullptr);
    // The press goes to the deepest child, in its own coordinates, so it must still lead to a row
    // selection. At offset 22000 the finger's y of 118 gives 22118 / 44, row 502.
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&table, finger));
    ASSERT_EQ(list.selected.size(), 1);
    EXPECT_EQ(list.selected[0].row, int((table.contentOffset().y() + finger.y()) / 44));
}

TEST_F(TableFixture, ReloadingOneRowAsksOnlyForThatRow)
{
    table.setContentOffset(QPointF(0, 44 * 500));
    const int made = CountedCell::made;
    list.asked = 0;
    // At offset 22000 the 700-point view spans rows 500 to 515, so 505 is on screen and 1999 is
    // not.
    table.reloadRows({{0, 505}, {0, 1999}});
    EXPECT_EQ(list.asked, 1) << "a row off screen has nothing to show";
    EXPECT_EQ(CountedCell::made, made);
    ASSERT_NE(table.cellForRow({0, 505}), nullptr);
    EXPECT_EQ(static_cast<CountedCell *>(table.cellForRow({0, 505}))->titleLabel()->text(), "Row 505");

    // The offset is still 22000 while three rows fill just 132 points, so the reload starts from a
    // position past the new end.
    list.rows = 3; // a shorter page after a refresh gives the spare cells back
    table.reloadData();
    EXPECT_EQ(table.visibleCells().size(), 3u);
    EXPECT_EQ(CountedCell::made, made);
}

} // namespace
